-- Reference activities

INSERT INTO ReferenceActivities VALUES
    ('RA-DOOR', 'Door service', 'STUCK', 'LUBE', 'Car stuck', 'Lubricate', 'PRV', 'SEN');
INSERT INTO ReferenceActivities_audit SELECT NULL, datetime(), 'I', *
    FROM ReferenceActivities WHERE ReferenceActivity = 'RA-DOOR';
UPDATE ReferenceActivities SET Problem = 'STUCK', ProblemDescription = 'Car stuck'
    WHERE ReferenceActivity = 'RA-ROPE';
INSERT INTO ReferenceActivities_audit SELECT NULL, datetime(), 'U', *
    FROM ReferenceActivities WHERE ReferenceActivity = 'RA-ROPE';
-- Changed and then deleted, so it can no longer be listed when the change is copied.
UPDATE ReferenceActivities SET Solution = 'LUBE', SolutionDescription = 'Lubricate'
    WHERE ReferenceActivity = 'RA-RELAY';
INSERT INTO ReferenceActivities_audit SELECT NULL, datetime(), 'U', *
    FROM ReferenceActivities WHERE ReferenceActivity = 'RA-RELAY';
INSERT INTO ReferenceActivities_audit SELECT NULL, datetime(), 'D', *
    FROM ReferenceActivities WHERE ReferenceActivity = 'RA-RELAY';
DELETE FROM ReferenceActivities WHERE ReferenceActivity = 'RA-RELAY';

-- Labor requirements of reference activities

INSERT INTO LaborRequirementsByReferenceActivity VALUES ('RA-INSP', 1000, 'REPAIR', 0.25);
INSERT INTO LaborRequirementsByReferenceActivity_audit SELECT NULL, datetime(), 'I', *
    FROM LaborRequirementsByReferenceActivity WHERE ReferenceActivity = 'RA-INSP' AND LineNumber = 1000;
UPDATE LaborRequirementsByReferenceActivity SET TimeQuantity = 7.5
    WHERE ReferenceActivity = 'RA-ROPE' AND LineNumber = 10;
INSERT INTO LaborRequirementsByReferenceActivity_audit SELECT NULL, datetime(), 'U', *
    FROM LaborRequirementsByReferenceActivity WHERE ReferenceActivity = 'RA-ROPE' AND LineNumber = 10;
INSERT INTO LaborRequirementsByReferenceActivity_audit SELECT NULL, datetime(), 'D', *
    FROM LaborRequirementsByReferenceActivity WHERE ReferenceActivity = 'RA-ROPE' AND LineNumber = 20;
DELETE FROM LaborRequirementsByReferenceActivity WHERE ReferenceActivity = 'RA-ROPE' AND LineNumber = 20;

-- Material requirements of reference activities

INSERT INTO MaterialRequirementsByReferenceActivity VALUES ('RA-INSP', 10, 'ROPE-8MM', 1, 2.5);
INSERT INTO MaterialRequirementsByReferenceActivity_audit SELECT NULL, datetime(), 'I', *
    FROM MaterialRequirementsByReferenceActivity WHERE ReferenceActivity = 'RA-INSP' AND LineNumber = 10;
UPDATE MaterialRequirementsByReferenceActivity SET Quantity = 135
    WHERE ReferenceActivity = 'RA-ROPE' AND LineNumber = 10;
INSERT INTO MaterialRequirementsByReferenceActivity_audit SELECT NULL, datetime(), 'U', *
    FROM MaterialRequirementsByReferenceActivity WHERE ReferenceActivity = 'RA-ROPE' AND LineNumber = 10;
INSERT INTO MaterialRequirementsByReferenceActivity_audit SELECT NULL, datetime(), 'D', *
    FROM MaterialRequirementsByReferenceActivity WHERE ReferenceActivity = 'RA-ROPE' AND LineNumber = 20;
DELETE FROM MaterialRequirementsByReferenceActivity WHERE ReferenceActivity = 'RA-ROPE' AND LineNumber = 20;

-- Other requirements of reference activities

INSERT INTO OtherRequirementsByReferenceActivity VALUES
    ('RA-ROPE', 20, 4, 'TRAVEL', 'Rope delivery', 40.5, 'km');
INSERT INTO OtherRequirementsByReferenceActivity_audit SELECT NULL, datetime(), 'I', *
    FROM OtherRequirementsByReferenceActivity WHERE ReferenceActivity = 'RA-ROPE' AND LineNumber = 20;
UPDATE OtherRequirementsByReferenceActivity SET Quantity = 32.5
    WHERE ReferenceActivity = 'RA-INSP' AND LineNumber = 10;
INSERT INTO OtherRequirementsByReferenceActivity_audit SELECT NULL, datetime(), 'U', *
    FROM OtherRequirementsByReferenceActivity WHERE ReferenceActivity = 'RA-INSP' AND LineNumber = 10;
INSERT INTO OtherRequirementsByReferenceActivity_audit SELECT NULL, datetime(), 'D', *
    FROM OtherRequirementsByReferenceActivity WHERE ReferenceActivity = 'RA-ROPE' AND LineNumber = 10;
DELETE FROM OtherRequirementsByReferenceActivity WHERE ReferenceActivity = 'RA-ROPE' AND LineNumber = 10;
-- Lines above 999 arrive with a full copy only.
UPDATE OtherRequirementsByReferenceActivity SET Quantity = 2
    WHERE ReferenceActivity = 'RA-ROPE' AND LineNumber = 1000;
INSERT INTO OtherRequirementsByReferenceActivity_audit SELECT NULL, datetime(), 'U', *
    FROM OtherRequirementsByReferenceActivity WHERE ReferenceActivity = 'RA-ROPE' AND LineNumber = 1000;

-- Units of measurement

INSERT INTO UnitsOfMeasurement VALUES ('TEMP', 'Temperature', '°C', NULL);
INSERT INTO UnitsOfMeasurement_audit SELECT NULL, datetime(), 'I', *
    FROM UnitsOfMeasurement WHERE UnitsOfMeasurement = 'TEMP';
UPDATE UnitsOfMeasurement SET Description = 'Motor running time' WHERE UnitsOfMeasurement = 'RUNTIME';
INSERT INTO UnitsOfMeasurement_audit SELECT NULL, datetime(), 'U', *
    FROM UnitsOfMeasurement WHERE UnitsOfMeasurement = 'RUNTIME';
INSERT INTO UnitsOfMeasurement_audit SELECT NULL, datetime(), 'D', *
    FROM UnitsOfMeasurement WHERE UnitsOfMeasurement = 'TRIPS';
DELETE FROM UnitsOfMeasurement WHERE UnitsOfMeasurement = 'TRIPS';

-- Measurement types

INSERT INTO MeasurementTypes VALUES
    ('HEAT', 'Motor heat', 2, 'RUNTIME', 'TEMP', 20, 85, 4, 60, 5, 'PROBE', 'Heat probe', 'RA-INSP',
     'DOOR-MOTOR', NULL);
INSERT INTO MeasurementTypes_audit SELECT NULL, datetime(), 'I', *
    FROM MeasurementTypes WHERE MeasurementType = 'HEAT';
UPDATE MeasurementTypes SET ToolType = 'MICRO', ToolTypeDescription = 'Micrometer'
    WHERE MeasurementType = 'WEAR';
INSERT INTO MeasurementTypes_audit SELECT NULL, datetime(), 'U', *
    FROM MeasurementTypes WHERE MeasurementType = 'WEAR';
-- Changed and then deleted, so it can no longer be listed when the change is copied.
UPDATE MeasurementTypes SET ToolType = 'DIAL', ToolTypeDescription = 'Dial gauge'
    WHERE MeasurementType = 'PLAY';
INSERT INTO MeasurementTypes_audit SELECT NULL, datetime(), 'U', *
    FROM MeasurementTypes WHERE MeasurementType = 'PLAY';
INSERT INTO MeasurementTypes_audit SELECT NULL, datetime(), 'D', *
    FROM MeasurementTypes WHERE MeasurementType = 'PLAY';
DELETE FROM MeasurementTypes WHERE MeasurementType = 'PLAY';

-- Problems

INSERT INTO Problems VALUES ('LEVEL', 'Doesn''t stop level', 'STD', 1, 2, 2);
INSERT INTO Problems_audit SELECT NULL, datetime(), 'I', * FROM Problems WHERE Problem = 'LEVEL';
UPDATE Problems SET CallType = 'SOS' WHERE Problem = 'STUCK';
INSERT INTO Problems_audit SELECT NULL, datetime(), 'U', * FROM Problems WHERE Problem = 'STUCK';
INSERT INTO Problems_audit SELECT NULL, datetime(), 'D', * FROM Problems WHERE Problem = 'FLICKER';
DELETE FROM Problems WHERE Problem = 'FLICKER';

-- Solutions

INSERT INTO Solutions VALUES ('ADJUST', 'Adjust & test', 1.25, 1, 2);
INSERT INTO Solutions_audit SELECT NULL, datetime(), 'I', * FROM Solutions WHERE Solution = 'ADJUST';
UPDATE Solutions SET Duration = 3.5 WHERE Solution = 'REPLACE';
INSERT INTO Solutions_audit SELECT NULL, datetime(), 'U', * FROM Solutions WHERE Solution = 'REPLACE';
INSERT INTO Solutions_audit SELECT NULL, datetime(), 'D', * FROM Solutions WHERE Solution = 'RESET';
DELETE FROM Solutions WHERE Solution = 'RESET';

-- Problems by object group

INSERT INTO ProblemsByObjectGroup VALUES ('DOOR', 'STUCK');
INSERT INTO ProblemsByObjectGroup_audit SELECT NULL, datetime(), 'I', *
    FROM ProblemsByObjectGroup WHERE ObjectGroup = 'DOOR' AND Problem = 'STUCK';
-- A link has nothing but its key, so this one is saved unchanged.
INSERT INTO ProblemsByObjectGroup_audit SELECT NULL, datetime(), 'U', *
    FROM ProblemsByObjectGroup WHERE ObjectGroup = 'LIFT' AND Problem = 'STUCK';
INSERT INTO ProblemsByObjectGroup_audit SELECT NULL, datetime(), 'D', *
    FROM ProblemsByObjectGroup WHERE ObjectGroup = 'LIFT' AND Problem = 'NOISE';
DELETE FROM ProblemsByObjectGroup WHERE ObjectGroup = 'LIFT' AND Problem = 'NOISE';

-- Solutions by object group

INSERT INTO SolutionsByObjectGroup VALUES ('DOOR', 'REPLACE');
INSERT INTO SolutionsByObjectGroup_audit SELECT NULL, datetime(), 'I', *
    FROM SolutionsByObjectGroup WHERE ObjectGroup = 'DOOR' AND Solution = 'REPLACE';
-- A link has nothing but its key, so this one is saved unchanged.
INSERT INTO SolutionsByObjectGroup_audit SELECT NULL, datetime(), 'U', *
    FROM SolutionsByObjectGroup WHERE ObjectGroup = 'LIFT' AND Solution = 'REPLACE';
INSERT INTO SolutionsByObjectGroup_audit SELECT NULL, datetime(), 'D', *
    FROM SolutionsByObjectGroup WHERE ObjectGroup = 'LIFT' AND Solution = 'LUBE';
DELETE FROM SolutionsByObjectGroup WHERE ObjectGroup = 'LIFT' AND Solution = 'LUBE';

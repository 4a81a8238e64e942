-- Reference activities

CREATE TABLE ReferenceActivities (
    ReferenceActivity TEXT, Description TEXT, Problem TEXT, Solution TEXT, ProblemDescription TEXT,
    SolutionDescription TEXT, ServiceType TEXT, LaborRate TEXT,
    PRIMARY KEY (ReferenceActivity));
CREATE TABLE ReferenceActivities_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    ReferenceActivity TEXT, Description TEXT, Problem TEXT, Solution TEXT, ProblemDescription TEXT,
    SolutionDescription TEXT, ServiceType TEXT, LaborRate TEXT);
CREATE INDEX ReferenceActivities_audit_time ON ReferenceActivities_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktsspcReferenceActivities.ReferenceActivitiesManager', 'List', 'ReferenceActivities',
     'ReferenceActivity');
INSERT INTO erp_trails VALUES
    ('Q71vZelktsspcReferenceActivities.ReferenceActivitiesManager',
     'Q71vZelktsspcReferenceActivities.ReferenceActivities', 'ReferenceActivities_audit');
INSERT INTO erp_fields SELECT 'ReferenceActivities_audit', * FROM (VALUES
    ('crac', 'ReferenceActivity'), ('desc', 'Description'), ('cprl', 'Problem'), ('cstn', 'Solution'),
    ('cstp', 'ServiceType'), ('clrt', 'LaborRate'));
INSERT INTO ReferenceActivities VALUES
    ('RA-INSP', 'Yearly inspection', 'NOISE', 'LUBE', 'Noisy ride', 'Lubricate', 'PRV', 'STD'),
    ('RA-RELAY', 'Relay overhaul', 'STUCK', 'REPLACE', 'Car stuck', 'Replace part', 'COR', 'STD'),
    ('RA-ROPE', 'Rope change', 'NOISE', 'REPLACE', 'Noisy ride', 'Replace part', 'COR', 'SEN');

-- Labor requirements of reference activities

CREATE TABLE LaborRequirementsByReferenceActivity (
    ReferenceActivity TEXT, LineNumber INTEGER, Task TEXT, TimeQuantity REAL,
    PRIMARY KEY (ReferenceActivity, LineNumber));
CREATE TABLE LaborRequirementsByReferenceActivity_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    ReferenceActivity TEXT, LineNumber INTEGER, Task TEXT, TimeQuantity REAL);
CREATE INDEX LaborRequirementsByReferenceActivity_audit_time ON LaborRequirementsByReferenceActivity_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktsspcLaborRequirementsByReferenceActivity.LaborRequirementsByReferenceActivityManager', 'List',
     'LaborRequirementsByReferenceActivity', 'ReferenceActivity,LineNumber');
INSERT INTO erp_trails VALUES
    ('Q71vZelktsspcLaborRequirementsByReferenceActivity.LaborRequirementsByReferenceActivityManager',
     'Q71vZelktsspcLaborRequirementsByReferenceActivity.LaborRequirementsByReferenceActivity',
     'LaborRequirementsByReferenceActivity_audit');
INSERT INTO erp_fields SELECT 'LaborRequirementsByReferenceActivity_audit', * FROM (VALUES
    ('crac', 'ReferenceActivity'), ('lino', 'LineNumber'), ('ctsk', 'Task'), ('qltm', 'TimeQuantity'));
INSERT INTO LaborRequirementsByReferenceActivity VALUES
    ('RA-INSP', 10, 'INSPECT', 1.5),
    ('RA-ROPE', 10, 'REPAIR', 6),
    ('RA-ROPE', 20, 'INSPECT', 0.75);

-- Material requirements of reference activities

CREATE TABLE MaterialRequirementsByReferenceActivity (
    ReferenceActivity TEXT, LineNumber INTEGER, Item TEXT, DeliveryType INTEGER, Quantity REAL,
    PRIMARY KEY (ReferenceActivity, LineNumber));
CREATE TABLE MaterialRequirementsByReferenceActivity_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    ReferenceActivity TEXT, LineNumber INTEGER, Item TEXT, DeliveryType INTEGER, Quantity REAL);
CREATE INDEX MaterialRequirementsByReferenceActivity_audit_time ON MaterialRequirementsByReferenceActivity_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktsspcMaterialRequirementsByReferenceActivity.MaterialRequirementsByReferenceActivityManager',
     'List', 'MaterialRequirementsByReferenceActivity', 'ReferenceActivity,LineNumber');
INSERT INTO erp_trails VALUES
    ('Q71vZelktsspcMaterialRequirementsByReferenceActivity.MaterialRequirementsByReferenceActivityManager',
     'Q71vZelktsspcMaterialRequirementsByReferenceActivity.MaterialRequirementsByReferenceActivity',
     'MaterialRequirementsByReferenceActivity_audit');
INSERT INTO erp_fields SELECT 'MaterialRequirementsByReferenceActivity_audit', * FROM (VALUES
    ('crac', 'ReferenceActivity'), ('lino', 'LineNumber'), ('item', 'Item'), ('dltp', 'DeliveryType'),
    ('qmat', 'Quantity'));
INSERT INTO MaterialRequirementsByReferenceActivity VALUES
    ('RA-ROPE', 10, 'ROPE-8MM', 2, 120.5),
    ('RA-ROPE', 20, 'DOOR-MOTOR', 3, 1);

-- Other requirements of reference activities

CREATE TABLE OtherRequirementsByReferenceActivity (
    ReferenceActivity TEXT, LineNumber INTEGER, CostType INTEGER, CostComponent TEXT, Description TEXT,
    Quantity REAL, UnitOfQuantity TEXT,
    PRIMARY KEY (ReferenceActivity, LineNumber));
CREATE TABLE OtherRequirementsByReferenceActivity_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    ReferenceActivity TEXT, LineNumber INTEGER, CostType INTEGER, CostComponent TEXT, Description TEXT,
    Quantity REAL, UnitOfQuantity TEXT);
CREATE INDEX OtherRequirementsByReferenceActivity_audit_time ON OtherRequirementsByReferenceActivity_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktsspcOtherRequirementsByReferenceActivity.OtherRequirementsByReferenceActivityManager', 'List',
     'OtherRequirementsByReferenceActivity', 'ReferenceActivity,LineNumber');
INSERT INTO erp_trails VALUES
    ('Q71vZelktsspcOtherRequirementsByReferenceActivity.OtherRequirementsByReferenceActivityManager',
     'Q71vZelktsspcOtherRequirementsByReferenceActivity.OtherRequirementsByReferenceActivity',
     'OtherRequirementsByReferenceActivity_audit');
INSERT INTO erp_fields SELECT 'OtherRequirementsByReferenceActivity_audit', * FROM (VALUES
    ('crac', 'ReferenceActivity'), ('lino', 'LineNumber'), ('cotp', 'CostType'), ('ccmp', 'CostComponent'),
    ('desc', 'Description'), ('qoth', 'Quantity'), ('cuni', 'UnitOfQuantity'));
INSERT INTO OtherRequirementsByReferenceActivity VALUES
    ('RA-INSP', 10, 4, 'TRAVEL', 'Drive to site', 25, 'km'),
    ('RA-ROPE', 10, 5, 'LABOR', 'Hoist hire', 8, 'hr'),
    ('RA-ROPE', 1000, 6, 'LABOR', 'Rope disposal', 1, 'pcs');

-- Units of measurement

CREATE TABLE UnitsOfMeasurement (
    UnitsOfMeasurement TEXT, Description TEXT, UserDefinedUnit TEXT, PreDefinedUnit TEXT,
    PRIMARY KEY (UnitsOfMeasurement));
CREATE TABLE UnitsOfMeasurement_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    UnitsOfMeasurement TEXT, Description TEXT, UserDefinedUnit TEXT, PreDefinedUnit TEXT);
CREATE INDEX UnitsOfMeasurement_audit_time ON UnitsOfMeasurement_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktsspcUnitsOfMeasurement.UnitsOfMeasurementManager', 'List', 'UnitsOfMeasurement',
     'UnitsOfMeasurement');
INSERT INTO erp_trails VALUES
    ('Q71vZelktsspcUnitsOfMeasurement.UnitsOfMeasurementManager',
     'Q71vZelktsspcUnitsOfMeasurement.UnitsOfMeasurement', 'UnitsOfMeasurement_audit');
INSERT INTO erp_fields SELECT 'UnitsOfMeasurement_audit', * FROM (VALUES
    ('cmqu', 'UnitsOfMeasurement'), ('desc', 'Description'), ('unmq', 'UserDefinedUnit'),
    ('cuni', 'PreDefinedUnit'));
INSERT INTO UnitsOfMeasurement VALUES
    ('DIAM', 'Diameter', 'mm', NULL),
    ('RUNTIME', 'Running time', 'hours', 'hr'),
    ('TRIPS', 'Trips made', 'trips', 'pcs');

-- Measurement types

CREATE TABLE MeasurementTypes (
    MeasurementType TEXT, Description TEXT, UseTrend INTEGER, IndependentVariable TEXT,
    DependentVariable TEXT, DependentStartValue REAL, UpperLimitValue REAL, IndependentNormValue REAL,
    DependentNormValue REAL, LowerLimitValue REAL, ToolType TEXT, ToolTypeDescription TEXT,
    ReferenceActivity TEXT, ModelItem TEXT, FollowUpActivity TEXT,
    PRIMARY KEY (MeasurementType));
CREATE TABLE MeasurementTypes_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    MeasurementType TEXT, Description TEXT, UseTrend INTEGER, IndependentVariable TEXT,
    DependentVariable TEXT, DependentStartValue REAL, UpperLimitValue REAL, IndependentNormValue REAL,
    DependentNormValue REAL, LowerLimitValue REAL, ToolType TEXT, ToolTypeDescription TEXT,
    ReferenceActivity TEXT, ModelItem TEXT, FollowUpActivity TEXT);
CREATE INDEX MeasurementTypes_audit_time ON MeasurementTypes_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktsspcMeasurementTypes.MeasurementTypesManager', 'List', 'MeasurementTypes', 'MeasurementType');
INSERT INTO erp_trails VALUES
    ('Q71vZelktsspcMeasurementTypes.MeasurementTypesManager',
     'Q71vZelktsspcMeasurementTypes.MeasurementTypes', 'MeasurementTypes_audit');
INSERT INTO erp_fields SELECT 'MeasurementTypes_audit', * FROM (VALUES
    ('cmea', 'MeasurementType'), ('desc', 'Description'), ('tren', 'UseTrend'),
    ('cimq', 'IndependentVariable'), ('cdmq', 'DependentVariable'), ('dsvl', 'DependentStartValue'),
    ('ulvl', 'UpperLimitValue'), ('invl', 'IndependentNormValue'), ('dnvl', 'DependentNormValue'),
    ('llvl', 'LowerLimitValue'), ('ttyp', 'ToolType'), ('crac', 'ReferenceActivity'), ('item', 'ModelItem'),
    ('craf', 'FollowUpActivity'));
INSERT INTO MeasurementTypes VALUES
    ('PLAY', 'Shaft play', 2, 'RUNTIME', 'DIAM', 0.1, 0.8, 2000, 0.3, 0.05, 'FEELER', 'Feeler gauge',
     'RA-INSP', 'DOOR-MOTOR', 'RA-ROPE'),
    ('WEAR', 'Rope wear', 1, 'RUNTIME', 'DIAM', 8.1, 8.4, 5000, 8, 7.5, 'CALIPER', 'Caliper', 'RA-INSP',
     'ROPE-8MM', 'RA-ROPE');

-- Problems

CREATE TABLE Problems (
    Problem TEXT, Description TEXT, CallType TEXT, ReportedProblem INTEGER, ExpectedProblem INTEGER,
    EstablishedProblem INTEGER,
    PRIMARY KEY (Problem));
CREATE TABLE Problems_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    Problem TEXT, Description TEXT, CallType TEXT, ReportedProblem INTEGER, ExpectedProblem INTEGER,
    EstablishedProblem INTEGER);
CREATE INDEX Problems_audit_time ON Problems_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktsclmProblems.ProblemsManager', 'List', 'Problems', 'Problem');
INSERT INTO erp_trails VALUES
    ('Q71vZelktsclmProblems.ProblemsManager', 'Q71vZelktsclmProblems.Problems', 'Problems_audit');
INSERT INTO erp_fields SELECT 'Problems_audit', * FROM (VALUES
    ('cprl', 'Problem'), ('desc', 'Description'), ('cltp', 'CallType'), ('rpyn', 'ReportedProblem'),
    ('epyn', 'ExpectedProblem'), ('esyn', 'EstablishedProblem'));
INSERT INTO Problems VALUES
    ('FLICKER', 'Light flickers', 'MIN', 2, 1, 1),
    ('NOISE', 'Noisy ride', 'STD', 1, 2, 1),
    ('STUCK', 'Car stuck', 'URG', 1, 1, 2);

-- Solutions

CREATE TABLE Solutions (
    Solution TEXT, Description TEXT, Duration REAL, ExpectedSolution INTEGER, EstablishedSolution INTEGER,
    PRIMARY KEY (Solution));
CREATE TABLE Solutions_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    Solution TEXT, Description TEXT, Duration REAL, ExpectedSolution INTEGER, EstablishedSolution INTEGER);
CREATE INDEX Solutions_audit_time ON Solutions_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktsclmSolutions.SolutionsManager', 'List', 'Solutions', 'Solution');
INSERT INTO erp_trails VALUES
    ('Q71vZelktsclmSolutions.SolutionsManager', 'Q71vZelktsclmSolutions.Solutions', 'Solutions_audit');
INSERT INTO erp_fields SELECT 'Solutions_audit', * FROM (VALUES
    ('cstn', 'Solution'), ('desc', 'Description'), ('adur', 'Duration'), ('exyn', 'ExpectedSolution'),
    ('esyn', 'EstablishedSolution'));
INSERT INTO Solutions VALUES
    ('LUBE', 'Lubricate', 0.5, 1, 2),
    ('REPLACE', 'Replace part', 3, 2, 1),
    ('RESET', 'Reset controller', 0.25, 1, 1);

-- Problems by object group

CREATE TABLE ProblemsByObjectGroup (
    ObjectGroup TEXT, Problem TEXT,
    PRIMARY KEY (ObjectGroup, Problem));
CREATE TABLE ProblemsByObjectGroup_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    ObjectGroup TEXT, Problem TEXT);
CREATE INDEX ProblemsByObjectGroup_audit_time ON ProblemsByObjectGroup_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktsclmProblemsByObjectGroup.ProblemsByObjectGroupManager', 'List', 'ProblemsByObjectGroup',
     'ObjectGroup,Problem');
INSERT INTO erp_trails VALUES
    ('Q71vZelktsclmProblemsByObjectGroup.ProblemsByObjectGroupManager',
     'Q71vZelktsclmProblemsByObjectGroup.ProblemsByObjectGroup', 'ProblemsByObjectGroup_audit');
INSERT INTO erp_fields SELECT 'ProblemsByObjectGroup_audit', * FROM (VALUES
    ('cogr', 'ObjectGroup'), ('cprl', 'Problem'));
INSERT INTO ProblemsByObjectGroup VALUES
    ('DOOR', 'NOISE'),
    ('LIFT', 'NOISE'),
    ('LIFT', 'STUCK');

-- Solutions by object group

CREATE TABLE SolutionsByObjectGroup (
    ObjectGroup TEXT, Solution TEXT,
    PRIMARY KEY (ObjectGroup, Solution));
CREATE TABLE SolutionsByObjectGroup_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    ObjectGroup TEXT, Solution TEXT);
CREATE INDEX SolutionsByObjectGroup_audit_time ON SolutionsByObjectGroup_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktsclmSolutionsByObjectGroup.SolutionsByObjectGroupManager', 'List', 'SolutionsByObjectGroup',
     'ObjectGroup,Solution');
INSERT INTO erp_trails VALUES
    ('Q71vZelktsclmSolutionsByObjectGroup.SolutionsByObjectGroupManager',
     'Q71vZelktsclmSolutionsByObjectGroup.SolutionsByObjectGroup', 'SolutionsByObjectGroup_audit');
INSERT INTO erp_fields SELECT 'SolutionsByObjectGroup_audit', * FROM (VALUES
    ('cogr', 'ObjectGroup'), ('cstn', 'Solution'));
INSERT INTO SolutionsByObjectGroup VALUES
    ('DOOR', 'LUBE'),
    ('LIFT', 'LUBE'),
    ('LIFT', 'REPLACE');

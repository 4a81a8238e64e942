-- Configurations

INSERT INTO Configurations VALUES
    ('CF0005', 'Captain''s lift', 'BP0002', 'SOUTH', 'S01', 'E002', 'CT0002', 'AD0002', NULL, NULL, NULL,
     'Quay Stores', 'South branch', NULL, NULL, '  ', NULL, '', 'STD', 'Z2', 40, 1, 52, 'EUR');
INSERT INTO Configurations_audit SELECT NULL, datetime(), 'I', * FROM Configurations
    WHERE Configuration = 'CF0005';
UPDATE Configurations SET CallOutCharge = 37.5 WHERE Configuration = 'CF0001';
INSERT INTO Configurations_audit SELECT NULL, datetime(), 'U', * FROM Configurations
    WHERE Configuration = 'CF0001';
-- Changed and then deleted: only the audit trail still knows this change.
UPDATE Configurations SET ConfigurationDescription = 'Scrapped' WHERE Configuration = 'CF0004';
INSERT INTO Configurations_audit SELECT NULL, datetime(), 'U', * FROM Configurations
    WHERE Configuration = 'CF0004';
INSERT INTO Configurations_audit SELECT NULL, datetime(), 'D', * FROM Configurations
    WHERE Configuration = 'CF0004';
DELETE FROM Configurations WHERE Configuration = 'CF0004';

-- Configuration contracts

UPDATE Configurations SET Contract = 'SC05', ContractDescription = 'Parts & labor',
    ContractEffectiveDate = '2024-04-01 00:00:00', ContractExpiryDate = '2027-03-31 00:00:00'
    WHERE Configuration = 'CF0002';
INSERT INTO ConfigurationContracts_audit SELECT NULL, datetime(), 'U', * FROM ConfigurationContracts
    WHERE Configuration = 'CF0002';
INSERT INTO ConfigurationContracts_audit SELECT NULL, datetime(), 'D', * FROM ConfigurationContracts
    WHERE Configuration = 'CF0003';
UPDATE Configurations SET Contract = NULL, ContractDescription = NULL,
    ContractEffectiveDate = NULL, ContractExpiryDate = NULL
    WHERE Configuration = 'CF0003';

-- Configuration versions

INSERT INTO ConfigurationVersions VALUES ('CF0001', 'Planned refit', 3, 1, NULL);
INSERT INTO ConfigurationVersions_audit SELECT NULL, datetime(), 'I', * FROM ConfigurationVersions
    WHERE Configuration = 'CF0001' AND ConfigurationVersion = 3;
UPDATE ConfigurationVersions SET VersionDescription = 'As built', VersionStatus = 5,
    TransactionDate = '2024-05-06 14:20:30'
    WHERE Configuration = 'CF0002' AND ConfigurationVersion = 1;
INSERT INTO ConfigurationVersions_audit SELECT NULL, datetime(), 'U', * FROM ConfigurationVersions
    WHERE Configuration = 'CF0002' AND ConfigurationVersion = 1;
-- Changed and then deleted: only the audit trail still knows this change.
UPDATE ConfigurationVersions SET VersionStatus = 6
    WHERE Configuration = 'CF0001' AND ConfigurationVersion = 1;
INSERT INTO ConfigurationVersions_audit SELECT NULL, datetime(), 'U', * FROM ConfigurationVersions
    WHERE Configuration = 'CF0001' AND ConfigurationVersion = 1;
INSERT INTO ConfigurationVersions_audit SELECT NULL, datetime(), 'D', * FROM ConfigurationVersions
    WHERE Configuration = 'CF0001' AND ConfigurationVersion = 1;
DELETE FROM ConfigurationVersions WHERE Configuration = 'CF0001' AND ConfigurationVersion = 1;
-- Its configuration is gone too, so no service center is known for it.
INSERT INTO ConfigurationVersions_audit SELECT NULL, datetime(), 'D', * FROM ConfigurationVersions
    WHERE Configuration = 'CF0004' AND ConfigurationVersion = 1;
DELETE FROM ConfigurationVersions WHERE Configuration = 'CF0004' AND ConfigurationVersion = 1;

-- Objects

INSERT INTO Objects VALUES
    ('CF0002', 'DOOR-B', 22, 'DOOR', 'Gate', 'Quay 3', 'E002', 'AD0002', 'CT0002', 2, 'D-7003',
     '', '2024-05-02 00:00:00', 'W1', 'One year', '2024-06-01 00:00:00', '2025-05-31 00:00:00', 'DOOR-MOTOR');
INSERT INTO Objects_audit SELECT NULL, datetime(), 'I', * FROM Objects WHERE Object = 'DOOR-B';
UPDATE Objects SET LocationDescription = 'Café', WarrantyExpiryDate = '2025-03-31 00:00:00'
    WHERE Object = 'LIFT-A';
INSERT INTO Objects_audit SELECT NULL, datetime(), 'U', * FROM Objects WHERE Object = 'LIFT-A';
-- Changed and then deleted: only the audit trail still knows this change.
UPDATE Objects SET CoveredByContract = 2 WHERE Object = 'DOOR-A' AND ObjectNumber = 13;
INSERT INTO Objects_audit SELECT NULL, datetime(), 'U', * FROM Objects
    WHERE Object = 'DOOR-A' AND ObjectNumber = 13;
INSERT INTO Objects_audit SELECT NULL, datetime(), 'D', * FROM Objects
    WHERE Object = 'DOOR-A' AND ObjectNumber = 13;
DELETE FROM Objects WHERE Object = 'DOOR-A' AND ObjectNumber = 13;

-- Object groups

INSERT INTO ObjectGroups VALUES ('ESCAL', 'Escalators', 'SEN');
INSERT INTO ObjectGroups_audit SELECT NULL, datetime(), 'I', * FROM ObjectGroups WHERE ObjectGroup = 'ESCAL';
UPDATE ObjectGroups SET LaborRate = 'SEN' WHERE ObjectGroup = 'LIFT';
INSERT INTO ObjectGroups_audit SELECT NULL, datetime(), 'U', * FROM ObjectGroups WHERE ObjectGroup = 'LIFT';
INSERT INTO ObjectGroups_audit SELECT NULL, datetime(), 'D', * FROM ObjectGroups WHERE ObjectGroup = 'RAMP';
DELETE FROM ObjectGroups WHERE ObjectGroup = 'RAMP';

-- Configuration top objects

INSERT INTO ConfigurationTopObjects VALUES
    ('CF0001', 3, 10, 'LIFT-A', 11, 'LIFT-630', 4, '2025-01-06 07:00:00', NULL);
INSERT INTO ConfigurationTopObjects_audit SELECT NULL, datetime(), 'I', * FROM ConfigurationTopObjects
    WHERE Configuration = 'CF0001' AND ConfigurationVersion = 3;
UPDATE ConfigurationTopObjects SET EndDateObjectUse = '2030-12-31 23:00:00'
    WHERE Configuration = 'CF0002' AND SequenceNumber = 20;
INSERT INTO ConfigurationTopObjects_audit SELECT NULL, datetime(), 'U', * FROM ConfigurationTopObjects
    WHERE Configuration = 'CF0002' AND SequenceNumber = 20;
INSERT INTO ConfigurationTopObjects_audit SELECT NULL, datetime(), 'D', * FROM ConfigurationTopObjects
    WHERE Configuration = 'CF0001' AND ConfigurationVersion = 1;
DELETE FROM ConfigurationTopObjects WHERE Configuration = 'CF0001' AND ConfigurationVersion = 1;

-- Object relations

INSERT INTO ObjectRelations VALUES ('CF0002', 1, 'HOIST', 'DOOR-B', 'D-7003', 21, 30, 6, 22, NULL, NULL);
INSERT INTO ObjectRelations_audit SELECT NULL, datetime(), 'I', * FROM ObjectRelations
    WHERE ParentObject = 'HOIST';
UPDATE ObjectRelations SET EndDateObject = '2032-06-30 15:45:00'
    WHERE ParentObject = 'LIFT-A' AND Position = 10;
INSERT INTO ObjectRelations_audit SELECT NULL, datetime(), 'U', * FROM ObjectRelations
    WHERE ParentObject = 'LIFT-A' AND Position = 10;
-- Changed and then deleted: only the audit trail still knows this change.
UPDATE ObjectRelations SET EndDateObject = '2024-05-03 12:00:00'
    WHERE ParentObject = 'LIFT-A' AND Position = 20;
INSERT INTO ObjectRelations_audit SELECT NULL, datetime(), 'U', * FROM ObjectRelations
    WHERE ParentObject = 'LIFT-A' AND Position = 20;
INSERT INTO ObjectRelations_audit SELECT NULL, datetime(), 'D', * FROM ObjectRelations
    WHERE ParentObject = 'LIFT-A' AND Position = 20;
DELETE FROM ObjectRelations WHERE ParentObject = 'LIFT-A' AND Position = 20;

-- Tax rates

INSERT INTO TaxRates VALUES
    ('CF0001', 'E002', 'LABOR', 5, '2024-07-01 00:00:00', 80, 7, 2.5, 1.25, 0.6, 0.4, 0.3, 0.2, '');
INSERT INTO TaxRates_audit SELECT NULL, datetime(), 'I', * FROM TaxRates WHERE Level = 5;
UPDATE TaxRates SET StateTax = 4.5, CalculationDate = '2024-05-06 09:00:00' WHERE Configuration = 'CF0002';
INSERT INTO TaxRates_audit SELECT NULL, datetime(), 'U', * FROM TaxRates WHERE Configuration = 'CF0002';
INSERT INTO TaxRates_audit SELECT NULL, datetime(), 'D', * FROM TaxRates
    WHERE Configuration = 'CF0001' AND EffectiveDate = '2023-01-01 00:00:00';
DELETE FROM TaxRates WHERE Configuration = 'CF0001' AND EffectiveDate = '2023-01-01 00:00:00';

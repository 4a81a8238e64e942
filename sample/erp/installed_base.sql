-- Configurations

CREATE TABLE Configurations (
    Configuration TEXT, ConfigurationDescription TEXT, SoldToBusinessPartner TEXT,
    ServiceCenter TEXT, ServiceArea TEXT, ResponsibleEngineer TEXT, ContactPerson TEXT,
    LocationAddress TEXT, BusinessPartnerPostalAddress TEXT, PreferredEngineer1 TEXT,
    PreferredEngineer2 TEXT, BusinessPartnerDescription TEXT, ServiceCenterDescription TEXT,
    Contract TEXT, ContractDescription TEXT, ContractEffectiveDate TEXT, ContractExpiryDate TEXT,
    ContractTemplate TEXT, LaborRate TEXT, DistanceZone TEXT, Distance REAL, TravelTime REAL,
    CallOutCharge REAL, Currency TEXT,
    PRIMARY KEY (Configuration));
CREATE TABLE Configurations_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    Configuration TEXT, ConfigurationDescription TEXT, SoldToBusinessPartner TEXT,
    ServiceCenter TEXT, ServiceArea TEXT, ResponsibleEngineer TEXT, ContactPerson TEXT,
    LocationAddress TEXT, BusinessPartnerPostalAddress TEXT, PreferredEngineer1 TEXT,
    PreferredEngineer2 TEXT, BusinessPartnerDescription TEXT, ServiceCenterDescription TEXT,
    Contract TEXT, ContractDescription TEXT, ContractEffectiveDate TEXT, ContractExpiryDate TEXT,
    ContractTemplate TEXT, LaborRate TEXT, DistanceZone TEXT, Distance REAL, TravelTime REAL,
    CallOutCharge REAL, Currency TEXT);
CREATE INDEX Configurations_audit_time ON Configurations_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktscfgConfigurations.ConfigurationsManager', 'ListAllConfigurations', 'Configurations',
     'Configuration'),
    ('Q71vZelktscfgConfigurations.ConfigurationsManager', 'List', 'Configurations', 'Configuration');
INSERT INTO erp_trails VALUES
    ('Q71vZelktscfgConfigurations.ConfigurationsManager',
     'Q71vZelktscfgConfigurations.Configurations', 'Configurations_audit');
INSERT INTO erp_fields SELECT 'Configurations_audit', * FROM (VALUES
    ('ccfg', 'Configuration'), ('desc', 'ConfigurationDescription'),
    ('ofbp', 'SoldToBusinessPartner'), ('cwoc', 'ServiceCenter'), ('csar', 'ServiceArea'),
    ('tecr', 'ResponsibleEngineer'), ('ccnt', 'ContactPerson'), ('cadr', 'LocationAddress'),
    ('ccor', 'BusinessPartnerPostalAddress'), ('teca', 'PreferredEngineer1'),
    ('tecb', 'PreferredEngineer2'), ('clrt', 'LaborRate'), ('czon', 'DistanceZone'),
    ('dist', 'Distance'), ('trti', 'TravelTime'), ('ccha', 'CallOutCharge'), ('ccur', 'Currency'));
INSERT INTO Configurations VALUES
    ('CF0001', 'Hotel lifts', 'BP0001', 'NORTH', 'N01', 'E003', 'CT0001', 'AD0001', 'AD0002', 'E001', 'E002',
     'Hôtel du Parc', 'North branch', 'SC01', 'Full cover', '2024-01-01 00:00:00', '2026-12-31 00:00:00',
     ' GOLD ', 'STD', 'Z1', 8.5, 0.25, 35, 'EUR'),
    ('CF0002', 'Dock hoist', 'BP0002', 'SOUTH', 'S01', 'E002', 'CT0002', 'AD0002', 'AD0001', 'E003', NULL,
     'Quay Stores', 'South branch', 'SC02', 'Inspections', '2023-04-01 00:00:00', '2024-03-31 00:00:00',
     'BASIC', 'SEN', 'Z2', 42, 1.25, 55.5, 'USD'),
    ('CF0003', 'Garage lift', 'BP0001', 'NORTH', 'N01', 'E001', NULL, 'AD0001', NULL, NULL, NULL,
     'Hôtel du Parc', 'North branch', 'SC03', 'Call-outs', '2022-06-01 00:00:00', '2025-05-31 00:00:00',
     'BASIC', 'STD', 'Z1', 9, 0.5, 30, 'EUR'),
    ('CF0004', 'Shed lift', 'BP0002', 'SOUTH', 'S01', 'E001', 'CT0002', 'AD0002', 'AD0001', 'E002', 'E003',
     'Quay Stores', 'South branch', 'SC04', 'Open-ended', '2020-02-01 00:00:00', '',
     'BASIC', 'STD', 'Z2', 44, 1.5, 50, 'EUR');

-- Configuration contracts: an audit trail of their own on the contract members of a configuration

CREATE VIEW ConfigurationContracts AS
    SELECT Configuration, Contract, ContractDescription AS Description,
           ContractEffectiveDate AS EffectiveDate, ContractExpiryDate AS ExpiryDate
    FROM Configurations WHERE Contract IS NOT NULL;
CREATE TABLE ConfigurationContracts_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    Configuration TEXT, Contract TEXT, Description TEXT, EffectiveDate TEXT, ExpiryDate TEXT);
CREATE INDEX ConfigurationContracts_audit_time ON ConfigurationContracts_audit (audit_time);
INSERT INTO erp_trails VALUES
    ('q71vzelktscfgConfigurationContracts.ConfigurationContractsManager',
     'q71vzelktscfgConfigurationContracts.ConfigurationContracts', 'ConfigurationContracts_audit');
INSERT INTO erp_fields SELECT 'ConfigurationContracts_audit', * FROM (VALUES
    ('ccfg', 'Configuration'), ('csco', 'Contract'), ('desc', 'Description'),
    ('efdt', 'EffectiveDate'), ('exdt', 'ExpiryDate'));

-- Configuration versions

CREATE TABLE ConfigurationVersions (
    Configuration TEXT, VersionDescription TEXT, ConfigurationVersion INTEGER,
    VersionStatus INTEGER, TransactionDate DATETIME,
    PRIMARY KEY (Configuration, ConfigurationVersion));
CREATE TABLE ConfigurationVersions_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    Configuration TEXT, VersionDescription TEXT, ConfigurationVersion INTEGER,
    VersionStatus INTEGER, TransactionDate DATETIME);
CREATE INDEX ConfigurationVersions_audit_time ON ConfigurationVersions_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktscfgConfigurationVersions.ConfigurationVersionsManager', 'List',
     'ConfigurationVersions', 'Configuration,ConfigurationVersion');
INSERT INTO erp_trails VALUES
    ('Q71vZelktscfgConfigurationVersions.ConfigurationVersionsManager',
     'Q71vZelktscfgConfigurationVersions.ConfigurationVersions', 'ConfigurationVersions_audit');
INSERT INTO erp_fields SELECT 'ConfigurationVersions_audit', * FROM (VALUES
    ('ccfg', 'Configuration'), ('cver', 'ConfigurationVersion'), ('stat', 'VersionStatus'),
    ('trdt', 'TransactionDate'));
INSERT INTO ConfigurationVersions VALUES
    ('CF0001', 'As installed', 1, 4, '2019-03-14 09:30:00'),
    ('CF0001', 'New doors', 2, 5, '2022-07-01 23:15:10'),
    ('CF0002', 'Draft', 1, 3, NULL),
    ('CF0002', 'Scratch copy', 10000, 3, NULL), -- beyond the last version that is copied
    ('CF0004', 'As found', 1, 5, '2020-02-03 08:00:00');

-- Objects

CREATE TABLE Objects (
    Configuration TEXT, Object TEXT, ObjectNumber INTEGER, ObjectGroup TEXT, Description TEXT,
    LocationDescription TEXT, PreferredServiceEngineer TEXT, LocationAddress TEXT,
    ContactPerson TEXT, CoveredByContract INTEGER, SerialNumber TEXT, InstallationDate TEXT,
    DeliveryDate TEXT, Warranty TEXT, WarrantyDescription TEXT, WarrantyEffectiveDate TEXT,
    WarrantyExpiryDate TEXT, DerivedFromItem TEXT,
    PRIMARY KEY (Configuration, Object, ObjectNumber));
CREATE TABLE Objects_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    Configuration TEXT, Object TEXT, ObjectNumber INTEGER, ObjectGroup TEXT, Description TEXT,
    LocationDescription TEXT, PreferredServiceEngineer TEXT, LocationAddress TEXT,
    ContactPerson TEXT, CoveredByContract INTEGER, SerialNumber TEXT, InstallationDate TEXT,
    DeliveryDate TEXT, Warranty TEXT, WarrantyDescription TEXT, WarrantyEffectiveDate TEXT,
    WarrantyExpiryDate TEXT, DerivedFromItem TEXT);
CREATE INDEX Objects_audit_time ON Objects_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktscfgObjects.ObjectsManager', 'ListAllObjects', 'Objects',
     'Configuration,Object,ObjectNumber'),
    ('Q71vZelktscfgObjects.ObjectsManager', 'List', 'Objects', 'Configuration,Object,ObjectNumber');
INSERT INTO erp_trails VALUES
    ('Q71vZelktscfgObjects.ObjectsManager', 'Q71vZelktscfgObjects.Objects', 'Objects_audit');
INSERT INTO erp_fields SELECT 'Objects_audit', * FROM (VALUES
    ('ccfg', 'Configuration'), ('crob', 'Object'), ('oseq', 'ObjectNumber'),
    ('cogr', 'ObjectGroup'), ('desc', 'Description'), ('loci', 'LocationDescription'),
    ('emno', 'PreferredServiceEngineer'), ('cdel', 'LocationAddress'), ('ccnt', 'ContactPerson'),
    ('incc', 'CoveredByContract'), ('cser', 'SerialNumber'), ('indt', 'InstallationDate'),
    ('dldt', 'DeliveryDate'), ('cwte', 'Warranty'), ('item', 'DerivedFromItem'));
INSERT INTO Objects VALUES
    ('CF0001', 'DOOR-A', 12, 'DOOR', 'Car door', 'Car', 'E001', 'AD0001', 'CT0001', 1, 'D-7001',
     '2022-07-01 00:00:00', '', NULL, NULL, '', NULL, 'DOOR-MOTOR'),
    ('CF0001', 'DOOR-A', 13, 'DOOR', 'Landing door', 'Cellar', 'E002', 'AD0001', 'CT0001', 1, 'D-7002',
     '2022-07-02 00:00:00', '2022-06-20 00:00:00', 'W1', 'One year',
     '2022-08-01 00:00:00', '2023-07-31 00:00:00', 'DOOR-MOTOR'),
    ('CF0001', 'LIFT-A', 11, 'LIFT', 'Guest lift', 'Lobby', 'E001', 'AD0001', 'CT0001', 1, 'L-1001',
     '2019-03-14 00:00:00', '2019-02-25 00:00:00', 'W5', 'Five years',
     '2019-04-01 00:00:00', '2024-03-31 00:00:00', 'LIFT-630'),
    ('CF0002', 'HOIST', 21, 'LIFT', 'Goods hoist', 'Quay 3', 'E003', 'AD0002', 'CT0002', 2, 'H-2001',
     '  ', NULL, NULL, NULL, NULL, '  ', NULL);

-- Object groups

CREATE TABLE ObjectGroups (
    ObjectGroup TEXT, Description TEXT, LaborRate TEXT,
    PRIMARY KEY (ObjectGroup));
CREATE TABLE ObjectGroups_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    ObjectGroup TEXT, Description TEXT, LaborRate TEXT);
CREATE INDEX ObjectGroups_audit_time ON ObjectGroups_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktscfgObjectGroups.ObjectGroupsManager', 'List', 'ObjectGroups', 'ObjectGroup');
INSERT INTO erp_trails VALUES
    ('Q71vZelktscfgObjectGroups.ObjectGroupsManager', 'Q71vZelktscfgObjectGroups.ObjectGroups',
     'ObjectGroups_audit');
INSERT INTO erp_fields SELECT 'ObjectGroups_audit', * FROM (VALUES
    ('cogr', 'ObjectGroup'), ('desc', 'Description'), ('clrt', 'LaborRate'));
INSERT INTO ObjectGroups VALUES
    ('DOOR', 'Doors', 'STD'),
    ('LIFT', 'Lifts', 'STD'),
    ('RAMP', 'Ramps', NULL);

-- Configuration top objects

CREATE TABLE ConfigurationTopObjects (
    Configuration TEXT, ConfigurationVersion INTEGER, SequenceNumber INTEGER, Object TEXT,
    ObjectNumber INTEGER, Item TEXT, NumberOfModels INTEGER, StartDateObjectUse DATETIME,
    EndDateObjectUse DATETIME,
    PRIMARY KEY (Configuration, ConfigurationVersion, SequenceNumber));
CREATE TABLE ConfigurationTopObjects_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    Configuration TEXT, ConfigurationVersion INTEGER, SequenceNumber INTEGER, Object TEXT,
    ObjectNumber INTEGER, Item TEXT, NumberOfModels INTEGER, StartDateObjectUse DATETIME,
    EndDateObjectUse DATETIME);
CREATE INDEX ConfigurationTopObjects_audit_time ON ConfigurationTopObjects_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktscfgConfigurationTopObjects.ConfigurationTopObjectsManager', 'List',
     'ConfigurationTopObjects', 'Configuration,ConfigurationVersion,SequenceNumber');
INSERT INTO erp_trails VALUES
    ('Q71vZelktscfgConfigurationTopObjects.ConfigurationTopObjectsManager',
     'Q71vZelktscfgConfigurationTopObjects.ConfigurationTopObjects', 'ConfigurationTopObjects_audit');
INSERT INTO erp_fields SELECT 'ConfigurationTopObjects_audit', * FROM (VALUES
    ('ccfg', 'Configuration'), ('cver', 'ConfigurationVersion'), ('seqn', 'SequenceNumber'),
    ('crob', 'Object'), ('oseq', 'ObjectNumber'), ('item', 'Item'), ('quan', 'NumberOfModels'),
    ('stdt', 'StartDateObjectUse'), ('endt', 'EndDateObjectUse'));
INSERT INTO ConfigurationTopObjects VALUES
    ('CF0001', 1, 10, 'LIFT-A', 11, 'LIFT-630', 4, '2019-03-14 09:30:00', '2022-06-30 22:00:00'),
    ('CF0001', 2, 10, 'LIFT-A', 11, 'LIFT-630', 4, '2022-07-01 23:15:10', NULL),
    ('CF0002', 1, 20, 'HOIST', 21, NULL, 2, NULL, NULL),
    ('CF0002', 1, 10000, 'HOIST', 21, NULL, 2, NULL, NULL); -- beyond the last number that is copied

-- Top objects: the objects that head a configuration. They share the audit trail of all objects.

CREATE VIEW TopObjects AS
    SELECT * FROM Objects
    WHERE (Configuration, Object, ObjectNumber) IN
          (SELECT Configuration, Object, ObjectNumber FROM ConfigurationTopObjects);
INSERT INTO erp_calls VALUES
    ('Q71vZelktscfgConfigurationTopObjects.ConfigurationTopObjectsManager', 'ListTopObjects',
     'TopObjects', 'Configuration,Object,ObjectNumber');
INSERT INTO erp_trails VALUES
    ('Q71vZelktscfgConfigurationTopObjects.ConfigurationTopObjectsManager',
     'Q71vZelktscfgConfigurationTopObjects.Objects', 'Objects_audit');

-- Object relations

CREATE TABLE ObjectRelations (
    Configuration TEXT, ConfigurationVersion INTEGER, ParentObject TEXT, ChildObject TEXT,
    SerialNumber TEXT, ParentObjectNumber INTEGER, Position INTEGER, SequenceNumber INTEGER,
    ChildObjectNumber INTEGER, StartDateObject DATETIME, EndDateObject DATETIME,
    PRIMARY KEY (Configuration, ParentObject, ParentObjectNumber, Position, SequenceNumber,
                 ConfigurationVersion));
CREATE TABLE ObjectRelations_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    Configuration TEXT, ConfigurationVersion INTEGER, ParentObject TEXT, ChildObject TEXT,
    SerialNumber TEXT, ParentObjectNumber INTEGER, Position INTEGER, SequenceNumber INTEGER,
    ChildObjectNumber INTEGER, StartDateObject DATETIME, EndDateObject DATETIME);
CREATE INDEX ObjectRelations_audit_time ON ObjectRelations_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktscfgObjectRelations.ObjectRelationsManager', 'List', 'ObjectRelations',
     'Configuration,ParentObject,ParentObjectNumber,Position,SequenceNumber,ConfigurationVersion');
INSERT INTO erp_trails VALUES
    ('Q71vZelktscfgObjectRelations.ObjectRelationsManager',
     'Q71vZelktscfgObjectRelations.ObjectRelations', 'ObjectRelations_audit');
INSERT INTO erp_fields SELECT 'ObjectRelations_audit', * FROM (VALUES
    ('ccfg', 'Configuration'), ('cver', 'ConfigurationVersion'), ('crop', 'ParentObject'),
    ('croc', 'ChildObject'), ('osqp', 'ParentObjectNumber'), ('posi', 'Position'),
    ('sern', 'SequenceNumber'), ('osqc', 'ChildObjectNumber'), ('stdt', 'StartDateObject'),
    ('endt', 'EndDateObject'));
INSERT INTO ObjectRelations VALUES
    ('CF0001', 2, 'LIFT-A', 'DOOR-A', 'D-7001', 11, 10, 4, 12, '2022-07-01 10:00:00', NULL),
    ('CF0001', 2, 'LIFT-A', 'DOOR-A', 'D-7002', 11, 20, 5, 13, '2022-07-02 11:30:00', '2029-01-31 16:00:00'),
    -- Beyond the last sequence number that a full copy lists.
    ('CF0001', 2, 'LIFT-A', 'DOOR-A', 'D-7001', 11, 90, 1000, 12, NULL, NULL);

-- Tax rates

CREATE TABLE TaxRates (
    Configuration TEXT, PreferredEngineer TEXT, ProductCategory TEXT, Level INTEGER,
    EffectiveDate TEXT, TaxBaseAmount REAL, StateTax REAL, CountryTax REAL, CityTax REAL,
    DistrictTax REAL, SecondaryCountryTax REAL, SecondaryCityTax REAL, SecondaryDistrictTax REAL,
    CalculationDate TEXT,
    PRIMARY KEY (Configuration, PreferredEngineer, ProductCategory, Level, EffectiveDate));
CREATE TABLE TaxRates_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    Configuration TEXT, PreferredEngineer TEXT, ProductCategory TEXT, Level INTEGER,
    EffectiveDate TEXT, TaxBaseAmount REAL, StateTax REAL, CountryTax REAL, CityTax REAL,
    DistrictTax REAL, SecondaryCountryTax REAL, SecondaryCityTax REAL, SecondaryDistrictTax REAL,
    CalculationDate TEXT);
CREATE INDEX TaxRates_audit_time ON TaxRates_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktssocTaxRates.TaxRatesManager', 'List', 'TaxRates',
     'Configuration,PreferredEngineer,ProductCategory,Level,EffectiveDate');
INSERT INTO erp_trails VALUES
    ('Q71vZelktssocTaxRates.TaxRatesManager', 'Q71vZelktssocTaxRates.TaxRates', 'TaxRates_audit');
INSERT INTO erp_fields SELECT 'TaxRates_audit', * FROM (VALUES
    ('ccfg', 'Configuration'), ('teca', 'PreferredEngineer'), ('pcat', 'ProductCategory'),
    ('levl', 'Level'), ('edat', 'EffectiveDate'), ('atxb', 'TaxBaseAmount'), ('sttx', 'StateTax'),
    ('cotx', 'CountryTax'), ('citx', 'CityTax'), ('dttx', 'DistrictTax'),
    ('scot', 'SecondaryCountryTax'), ('scit', 'SecondaryCityTax'), ('sdtt', 'SecondaryDistrictTax'),
    ('cdat', 'CalculationDate'));
INSERT INTO TaxRates VALUES
    ('CF0001', 'E001', 'PARTS', 1, '2023-01-01 00:00:00', 100, 6, 2, 1.5, 0.75, 0.5, 0.25, 0.125,
     '2022-12-15 08:00:00'),
    ('CF0001', 'E001', 'PARTS', 1, '2024-01-01 00:00:00', 100, 6.25, 2, 1.5, 0.75, 0.5, 0.25, 0.125,
     '2023-12-14 08:30:00'),
    -- Beyond the last date that is copied.
    ('CF0001', 'E001', 'PARTS', 1, '2040-01-01 00:00:00', 100, 9, 0, 0, 0, 0, 0, 0, NULL),
    ('CF0002', '', 'LABOR', 2, '2024-01-01 00:00:00', 250, 4, 3, 1, 0.5, 0.3, 0.2, 0.1, '  ');

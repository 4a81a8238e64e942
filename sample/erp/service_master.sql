-- Service areas

CREATE TABLE ServiceAreas (
    ServiceArea TEXT, Description TEXT, MainServiceArea TEXT, ServiceCenter TEXT, Warehouse TEXT,
    AverageTravelingTime REAL, AverageTravelingDistance REAL, CallOutCharge REAL, Currency TEXT,
    LaborRate TEXT,
    PRIMARY KEY (ServiceArea));
CREATE TABLE ServiceAreas_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    ServiceArea TEXT, Description TEXT, MainServiceArea TEXT, ServiceCenter TEXT, Warehouse TEXT,
    AverageTravelingTime REAL, AverageTravelingDistance REAL, CallOutCharge REAL, Currency TEXT,
    LaborRate TEXT);
CREATE INDEX ServiceAreas_audit_time ON ServiceAreas_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktsmdmServiceAreas.ServiceAreasManager', 'List', 'ServiceAreas', 'ServiceArea');
INSERT INTO erp_trails VALUES
    ('Q71vZelktsmdmServiceAreas.ServiceAreasManager', 'Q71vZelktsmdmServiceAreas.ServiceAreas',
     'ServiceAreas_audit');
INSERT INTO erp_fields SELECT 'ServiceAreas_audit', * FROM (VALUES
    ('csar', 'ServiceArea'), ('desc', 'Description'), ('cmsa', 'MainServiceArea'),
    ('cwoc', 'ServiceCenter'), ('cwar', 'Warehouse'), ('trti', 'AverageTravelingTime'),
    ('dist', 'AverageTravelingDistance'), ('ccha', 'CallOutCharge'), ('ccur', 'Currency'),
    ('clrt', 'LaborRate'));
INSERT INTO ServiceAreas VALUES
    ('N01', 'North city', NULL, 'NORTH', 'WH-N', 0.5, 12.5, 35, 'EUR', 'STD'),
    ('N09', 'Old harbour', 'N01', 'NORTH', 'WH-N', 0.75, 18, 40, 'EUR', 'STD'),
    ('S01', 'South coast', NULL, 'SOUTH', 'WH-S', 1.25, 48, 55.5, 'EUR', 'SEN');

-- Distance zones

CREATE TABLE DistanceZones (
    DistanceZone TEXT, Description TEXT,
    PRIMARY KEY (DistanceZone));
CREATE TABLE DistanceZones_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    DistanceZone TEXT, Description TEXT);
CREATE INDEX DistanceZones_audit_time ON DistanceZones_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktsmdmDistanceZones.DistanceZonesManager', 'List', 'DistanceZones', 'DistanceZone');
INSERT INTO erp_trails VALUES
    ('Q71vZelktsmdmDistanceZones.DistanceZonesManager', 'Q71vZelktsmdmDistanceZones.DistanceZones',
     'DistanceZones_audit');
INSERT INTO erp_fields SELECT 'DistanceZones_audit', * FROM (VALUES
    ('czon', 'DistanceZone'), ('desc', 'Description'));
INSERT INTO DistanceZones VALUES
    ('Z1', 'Town'),
    ('Z2', 'Region'),
    ('Z9', 'Islands');

-- Zone classes

CREATE TABLE ZoneClasses (
    DistanceZone TEXT, DistanceUpto REAL, EffectiveDate TEXT, CallOutCharge REAL, Currency TEXT,
    PRIMARY KEY (DistanceZone, DistanceUpto, EffectiveDate));
CREATE TABLE ZoneClasses_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    DistanceZone TEXT, DistanceUpto REAL, EffectiveDate TEXT, CallOutCharge REAL, Currency TEXT);
CREATE INDEX ZoneClasses_audit_time ON ZoneClasses_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktsmdmZoneClasses.ZoneClassesManager', 'List', 'ZoneClasses',
     'DistanceZone,DistanceUpto,EffectiveDate');
INSERT INTO erp_trails VALUES
    ('Q71vZelktsmdmZoneClasses.ZoneClassesManager', 'Q71vZelktsmdmZoneClasses.ZoneClasses',
     'ZoneClasses_audit');
INSERT INTO erp_fields SELECT 'ZoneClasses_audit', * FROM (VALUES
    ('czon', 'DistanceZone'), ('dist', 'DistanceUpto'), ('efdt', 'EffectiveDate'),
    ('ccha', 'CallOutCharge'), ('ccur', 'Currency'));
INSERT INTO ZoneClasses VALUES
    ('Z1', 12.5, '2023-01-01 00:00:00', 30, 'EUR'),
    ('Z1', 12.5, '2024-01-01 00:00:00', 35, 'EUR'),
    ('Z1', 12.5, '2040-01-01 00:00:00', 60, 'EUR'), -- beyond the last date that is copied
    ('Z2', 999999, '2024-01-01 00:00:00', 150, 'EUR');

-- Service employees

CREATE TABLE ServiceEmployees (
    ServiceEmployee TEXT, Foreman TEXT, ServiceArea TEXT, ServiceCar TEXT, LoginCode TEXT,
    Department TEXT,
    PRIMARY KEY (ServiceEmployee));
CREATE TABLE ServiceEmployees_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    ServiceEmployee TEXT, Foreman TEXT, ServiceArea TEXT, ServiceCar TEXT, LoginCode TEXT,
    Department TEXT);
CREATE INDEX ServiceEmployees_audit_time ON ServiceEmployees_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktsmdmEmployees.EmployeesManager', 'List', 'ServiceEmployees', 'ServiceEmployee');
INSERT INTO erp_trails VALUES
    ('Q71vZelktsmdmEmployees.EmployeesManager', 'Q71vZelktsmdmEmployees.Employees',
     'ServiceEmployees_audit');
INSERT INTO erp_fields SELECT 'ServiceEmployees_audit', * FROM (VALUES
    ('emno', 'ServiceEmployee'), ('frmn', 'Foreman'), ('csar', 'ServiceArea'),
    ('ccar', 'ServiceCar'), ('user', 'LoginCode'));
INSERT INTO ServiceEmployees VALUES
    ('E001', 'E003', 'N01', 'VAN01', 'anna', 'NORTH'),
    ('E002', 'E003', 'S01', 'VAN02', 'o''neill', 'SOUTH'),
    ('E003', 'E003', 'N01', 'VAN01', 'marek', 'NORTH'),
    ('E009', 'E001', 'N01', 'VAN09', 'piet', 'NORTH');

-- Hourly labor types

CREATE TABLE HourlyLaborTypes (
    HourlyLaborType TEXT, Description TEXT, TypeOfHour INTEGER, SurchargePercentage REAL,
    SurchargePercentageForSalesRate REAL, PriorityOvertime INTEGER, Standby INTEGER,
    PRIMARY KEY (HourlyLaborType));
CREATE TABLE HourlyLaborTypes_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    HourlyLaborType TEXT, Description TEXT, TypeOfHour INTEGER, SurchargePercentage REAL,
    SurchargePercentageForSalesRate REAL, PriorityOvertime INTEGER, Standby INTEGER);
CREATE INDEX HourlyLaborTypes_audit_time ON HourlyLaborTypes_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktsmdmHourlyLaborTypes.HourlyLaborTypesManager', 'List', 'HourlyLaborTypes', 'HourlyLaborType');
INSERT INTO erp_trails VALUES
    ('Q71vZelktsmdmHourlyLaborTypes.HourlyLaborTypesManager',
     'Q71vZelktsmdmHourlyLaborTypes.HourlyLaborTypes', 'HourlyLaborTypes_audit');
INSERT INTO erp_fields SELECT 'HourlyLaborTypes_audit', * FROM (VALUES
    ('chlt', 'HourlyLaborType'), ('desc', 'Description'), ('thou', 'TypeOfHour'),
    ('perc', 'SurchargePercentage'), ('prcs', 'SurchargePercentageForSalesRate'),
    ('prot.c', 'PriorityOvertime'), ('stby.c', 'Standby'));
INSERT INTO HourlyLaborTypes VALUES
    ('NRM', 'Normal hours', 1, 0, 7.5, 3, 2),
    ('OVT', 'Overtime', 3, 33.3333, 41.6667, 1, 2),
    ('SAT', 'Saturday', 3, 50, 60, 4, 2);

-- Payment modes

CREATE TABLE PaymentModes (
    PaymentMode TEXT, Description TEXT, PaymentType INTEGER, Allowed INTEGER,
    PRIMARY KEY (PaymentMode));
CREATE TABLE PaymentModes_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    PaymentMode TEXT, Description TEXT, PaymentType INTEGER, Allowed INTEGER);
CREATE INDEX PaymentModes_audit_time ON PaymentModes_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktsmdmPaymentModes.PaymentModesManager', 'List', 'PaymentModes', 'PaymentMode');
INSERT INTO erp_trails VALUES
    ('Q71vZelktsmdmPaymentModes.PaymentModesManager', 'Q71vZelktsmdmPaymentModes.PaymentModes',
     'PaymentModes_audit');
INSERT INTO erp_fields SELECT 'PaymentModes_audit', * FROM (VALUES
    ('mpay', 'PaymentMode'), ('desc', 'Description'), ('pmty', 'PaymentType'), ('alyn', 'Allowed'));
INSERT INTO PaymentModes VALUES
    ('CASH', '  Cash on site  ', 3, 1),
    ('CHEQUE', 'Cheque', 4, 2),
    ('INV', 'Invoice', 5, 1);

-- Service types

CREATE TABLE ServiceTypes (
    ServiceType TEXT, Description TEXT, ServiceProcedure INTEGER,
    PRIMARY KEY (ServiceType));
CREATE TABLE ServiceTypes_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    ServiceType TEXT, Description TEXT, ServiceProcedure INTEGER);
CREATE INDEX ServiceTypes_audit_time ON ServiceTypes_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('WexmarServiceTypes.ServiceTypesManager', 'List', 'ServiceTypes', 'ServiceType');
INSERT INTO erp_trails VALUES
    ('WexmarServiceTypes.ServiceTypesManager', 'WexmarServiceTypes.ServiceTypes', 'ServiceTypes_audit');
INSERT INTO erp_fields SELECT 'ServiceTypes_audit', * FROM (VALUES
    ('cstp', 'ServiceType'), ('desc', 'Description'), ('proc', 'ServiceProcedure'));
INSERT INTO ServiceTypes VALUES
    ('COR', 'Corrective', 2),
    ('PRV', 'Preventive', 1),
    ('WSH', 'Workshop', 3);

-- Priorities

CREATE TABLE Priorities (
    Priority INTEGER, Description TEXT,
    PRIMARY KEY (Priority));
CREATE TABLE Priorities_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    Priority INTEGER, Description TEXT);
CREATE INDEX Priorities_audit_time ON Priorities_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('WexmarPriorities.PrioritiesManager', 'List', 'Priorities', 'Priority');
INSERT INTO erp_trails VALUES
    ('WexmarPriorities.PrioritiesManager', 'WexmarPriorities.Priorities', 'Priorities_audit');
INSERT INTO erp_fields SELECT 'Priorities_audit', * FROM (VALUES
    ('prio', 'Priority'), ('dsca', 'Description'));
INSERT INTO Priorities VALUES
    (1, 'Person trapped'),
    (7, 'This week'),
    (128, 'Some day'),
    (129, 'Internal'); -- beyond the last priority that is copied

-- Service item data

CREATE TABLE ServiceItemData (
    Item TEXT, Description TEXT, ProductLine TEXT, ProductType TEXT, ProductClass TEXT,
    Manufacturer TEXT, PriceGroup TEXT, ItemGroup TEXT, Currency TEXT, InventoryUnit TEXT,
    ServicePrice REAL, ServicePriceUnit TEXT, SalesPrice REAL, SalesPriceUnit TEXT,
    PRIMARY KEY (Item));
CREATE TABLE ServiceItemData_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    Item TEXT, Description TEXT, ProductLine TEXT, ProductType TEXT, ProductClass TEXT,
    Manufacturer TEXT, PriceGroup TEXT, ItemGroup TEXT, Currency TEXT, InventoryUnit TEXT,
    ServicePrice REAL, ServicePriceUnit TEXT, SalesPrice REAL, SalesPriceUnit TEXT);
CREATE INDEX ServiceItemData_audit_time ON ServiceItemData_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktsmdmServiceItemData.ServiceItemDataManager', 'List', 'ServiceItemData', 'Item');
INSERT INTO erp_trails VALUES
    ('Q71vZelktsmdmServiceItemData.ServiceItemDataManager',
     'Q71vZelktsmdmServiceItemData.ServiceItemData', 'ServiceItemData_audit');
INSERT INTO erp_fields SELECT 'ServiceItemData_audit', * FROM (VALUES
    ('item', 'Item'));
INSERT INTO ServiceItemData VALUES
    ('DOOR-MOTOR', 'Door motor', 'DOORS', 'MTR', 'B', 'MF02', 'PG2', 'ELEC', 'EUR', 'pcs', 410, 'pcs', 465.5, 'pcs'),
    ('RELAY-24V', 'Relay', 'CTRL', 'RLY', 'C', NULL, 'PG2', 'ELEC', 'USD', 'pcs', 9.5, 'pcs', 12, 'pcs'),
    ('ROPE-8MM', 'Rope Ø 8 mm', 'HOIST', 'RPE', 'A', 'MF01', 'PG1', 'MECH', 'EUR', 'pcs', 4.125, 'm', 4950, 'km');

-- Service kits

CREATE TABLE ServiceKits (
    ServiceKit TEXT, Description TEXT, Warehouse TEXT, WarehouseDescription TEXT,
    PRIMARY KEY (ServiceKit));
CREATE TABLE ServiceKits_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    ServiceKit TEXT, Description TEXT, Warehouse TEXT, WarehouseDescription TEXT);
CREATE INDEX ServiceKits_audit_time ON ServiceKits_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktsmdmServiceKits.ServiceKitsManager', 'List', 'ServiceKits', 'ServiceKit');
INSERT INTO erp_trails VALUES
    ('Q71vZelktsmdmServiceKits.ServiceKitsManager', 'Q71vZelktsmdmServiceKits.ServiceKits',
     'ServiceKits_audit');
INSERT INTO erp_fields SELECT 'ServiceKits_audit', * FROM (VALUES
    ('cskt', 'ServiceKit'), ('desc', 'Description'), ('cwar', 'Warehouse'));
INSERT INTO ServiceKits VALUES
    ('KDOOR', 'Door kit', 'WH-N', 'North store'),
    ('KRELAY', 'Relay kit', 'WH-S', 'South store');

-- Service centers

CREATE TABLE ServiceCenters (
    ServiceCenter TEXT, Warehouse TEXT, LaborRate TEXT, ServiceCenterDescription TEXT,
    WarehouseDescription TEXT, LaborRateDescription TEXT,
    PRIMARY KEY (ServiceCenter));
CREATE TABLE ServiceCenters_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    ServiceCenter TEXT, Warehouse TEXT, LaborRate TEXT, ServiceCenterDescription TEXT,
    WarehouseDescription TEXT, LaborRateDescription TEXT);
CREATE INDEX ServiceCenters_audit_time ON ServiceCenters_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktsmdmServiceCenters.ServiceCentersManager', 'List', 'ServiceCenters', 'ServiceCenter');
INSERT INTO erp_trails VALUES
    ('Q71vZelktsmdmServiceCenters.ServiceCentersManager',
     'Q71vZelktsmdmServiceCenters.ServiceCenters', 'ServiceCenters_audit');
INSERT INTO erp_fields SELECT 'ServiceCenters_audit', * FROM (VALUES
    ('cwoc', 'ServiceCenter'), ('cwar', 'Warehouse'), ('clrt', 'LaborRate'));
INSERT INTO ServiceCenters VALUES
    ('NORTH', 'WH-N', 'STD', 'North branch', 'North store', 'Service engineer'),
    ('SOUTH', 'WH-S', 'STD', 'South branch', 'South store', 'Service engineer'),
    ('WEST', 'WH-N', 'SEN', 'West branch', 'North store', 'Senior engineer');

-- Tasks

CREATE TABLE Tasks (
    Task TEXT, TaskDescription TEXT, LaborRate TEXT, CostComponent TEXT, LaborRateDescription TEXT,
    CostComponentDescription TEXT,
    PRIMARY KEY (Task));
CREATE TABLE Tasks_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    Task TEXT, TaskDescription TEXT, LaborRate TEXT, CostComponent TEXT, LaborRateDescription TEXT,
    CostComponentDescription TEXT);
CREATE INDEX Tasks_audit_time ON Tasks_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktsmdmTasks.TasksManager', 'List', 'Tasks', 'Task');
INSERT INTO erp_trails VALUES
    ('Q71vZelktsmdmTasks.TasksManager', 'Q71vZelktsmdmTasks.Tasks', 'Tasks_audit');
INSERT INTO erp_fields SELECT 'Tasks_audit', * FROM (VALUES
    ('ctsk', 'Task'), ('desc', 'TaskDescription'), ('clrt', 'LaborRate'), ('cpcp', 'CostComponent'));
INSERT INTO Tasks VALUES
    ('INSPECT', 'Inspection', 'STD', 'LABOR', 'Service engineer', 'Labor'),
    ('PAINT', 'Painting', 'STD', 'LABOR', 'Service engineer', 'Labor'),
    ('REPAIR', 'Repair', 'STD', 'LABOR', 'Service engineer', 'Labor');

-- Service cars

CREATE TABLE ServiceCars (
    ServiceCar TEXT, ServiceCarDescription TEXT, Warehouse TEXT, WarehouseDescription TEXT,
    PRIMARY KEY (ServiceCar));
CREATE TABLE ServiceCars_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    ServiceCar TEXT, ServiceCarDescription TEXT, Warehouse TEXT, WarehouseDescription TEXT);
CREATE INDEX ServiceCars_audit_time ON ServiceCars_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktsmdmServiceCars.ServiceCarsManager', 'List', 'ServiceCars', 'ServiceCar');
INSERT INTO erp_trails VALUES
    ('Q71vZelktsmdmServiceCars.ServiceCarsManager', 'Q71vZelktsmdmServiceCars.ServiceCars',
     'ServiceCars_audit');
INSERT INTO erp_fields SELECT 'ServiceCars_audit', * FROM (VALUES
    ('ccar', 'ServiceCar'), ('desc', 'ServiceCarDescription'), ('cwar', 'Warehouse'));
INSERT INTO ServiceCars VALUES
    ('VAN01', 'Anna''s van', 'WH-N', 'North store'),
    ('VAN02', 'Long van', 'WH-S', 'South store'),
    ('VAN09', 'Spare van', 'WH-N', 'North store');

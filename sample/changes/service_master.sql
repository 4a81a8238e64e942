-- Service areas

INSERT INTO ServiceAreas VALUES
    ('O''B', 'O''Brien estate', 'S01', 'SOUTH', 'WH-S', 1.5, 62, 70, 'USD', 'SEN');
INSERT INTO ServiceAreas_audit SELECT NULL, datetime(), 'I', * FROM ServiceAreas WHERE ServiceArea = 'O''B';
UPDATE ServiceAreas SET CallOutCharge = 37.5 WHERE ServiceArea = 'N01';
INSERT INTO ServiceAreas_audit SELECT NULL, datetime(), 'U', * FROM ServiceAreas WHERE ServiceArea = 'N01';
INSERT INTO ServiceAreas_audit SELECT NULL, datetime(), 'D', * FROM ServiceAreas WHERE ServiceArea = 'N09';
DELETE FROM ServiceAreas WHERE ServiceArea = 'N09';

-- Distance zones

INSERT INTO DistanceZones VALUES ('Z3', 'Far (> 100 km)');
INSERT INTO DistanceZones_audit SELECT NULL, datetime(), 'I', * FROM DistanceZones WHERE DistanceZone = 'Z3';
UPDATE DistanceZones SET Description = 'Wider region' WHERE DistanceZone = 'Z2';
INSERT INTO DistanceZones_audit SELECT NULL, datetime(), 'U', * FROM DistanceZones WHERE DistanceZone = 'Z2';
INSERT INTO DistanceZones_audit SELECT NULL, datetime(), 'D', * FROM DistanceZones WHERE DistanceZone = 'Z9';
DELETE FROM DistanceZones WHERE DistanceZone = 'Z9';

-- Zone classes

INSERT INTO ZoneClasses VALUES ('Z1', 25, '2024-01-01 00:00:00', 45.5, 'USD');
INSERT INTO ZoneClasses_audit SELECT NULL, datetime(), 'I', * FROM ZoneClasses WHERE DistanceUpto = 25;
UPDATE ZoneClasses SET CallOutCharge = 37.5
    WHERE DistanceUpto = 12.5 AND EffectiveDate = '2024-01-01 00:00:00';
INSERT INTO ZoneClasses_audit SELECT NULL, datetime(), 'U', * FROM ZoneClasses
    WHERE DistanceUpto = 12.5 AND EffectiveDate = '2024-01-01 00:00:00';
INSERT INTO ZoneClasses_audit SELECT NULL, datetime(), 'D', * FROM ZoneClasses
    WHERE EffectiveDate = '2023-01-01 00:00:00';
DELETE FROM ZoneClasses WHERE EffectiveDate = '2023-01-01 00:00:00';
-- Only a full copy reaches this distance.
UPDATE ZoneClasses SET CallOutCharge = 165 WHERE DistanceZone = 'Z2';
INSERT INTO ZoneClasses_audit SELECT NULL, datetime(), 'U', * FROM ZoneClasses WHERE DistanceZone = 'Z2';

-- Service employees

INSERT INTO ServiceEmployees VALUES ('E004', 'E002', 'S01', 'VAN02', 'zoë', 'SOUTH');
INSERT INTO ServiceEmployees_audit SELECT NULL, datetime(), 'I', * FROM ServiceEmployees
    WHERE ServiceEmployee = 'E004';
UPDATE ServiceEmployees SET Foreman = 'E001', Department = 'NORTH' WHERE ServiceEmployee = 'E002';
INSERT INTO ServiceEmployees_audit SELECT NULL, datetime(), 'U', * FROM ServiceEmployees
    WHERE ServiceEmployee = 'E002';
-- Changed and then deleted: only the audit trail still knows this change.
UPDATE ServiceEmployees SET ServiceArea = 'S01', Department = 'SOUTH' WHERE ServiceEmployee = 'E009';
INSERT INTO ServiceEmployees_audit SELECT NULL, datetime(), 'U', * FROM ServiceEmployees
    WHERE ServiceEmployee = 'E009';
INSERT INTO ServiceEmployees_audit SELECT NULL, datetime(), 'D', * FROM ServiceEmployees
    WHERE ServiceEmployee = 'E009';
DELETE FROM ServiceEmployees WHERE ServiceEmployee = 'E009';

-- Hourly labor types

INSERT INTO HourlyLaborTypes VALUES ('SBY', 'Standby', 4, 12.3456, 16.6666, 2, 1);
INSERT INTO HourlyLaborTypes_audit SELECT NULL, datetime(), 'I', * FROM HourlyLaborTypes
    WHERE HourlyLaborType = 'SBY';
UPDATE HourlyLaborTypes SET SurchargePercentage = 35 WHERE HourlyLaborType = 'OVT';
INSERT INTO HourlyLaborTypes_audit SELECT NULL, datetime(), 'U', * FROM HourlyLaborTypes
    WHERE HourlyLaborType = 'OVT';
INSERT INTO HourlyLaborTypes_audit SELECT NULL, datetime(), 'D', * FROM HourlyLaborTypes
    WHERE HourlyLaborType = 'SAT';
DELETE FROM HourlyLaborTypes WHERE HourlyLaborType = 'SAT';

-- Payment modes

INSERT INTO PaymentModes VALUES ('CARD', ' Credit card ', 6, 1);
INSERT INTO PaymentModes_audit SELECT NULL, datetime(), 'I', * FROM PaymentModes WHERE PaymentMode = 'CARD';
UPDATE PaymentModes SET Allowed = 2 WHERE PaymentMode = 'CASH';
INSERT INTO PaymentModes_audit SELECT NULL, datetime(), 'U', * FROM PaymentModes WHERE PaymentMode = 'CASH';
INSERT INTO PaymentModes_audit SELECT NULL, datetime(), 'D', * FROM PaymentModes
    WHERE PaymentMode = 'CHEQUE';
DELETE FROM PaymentModes WHERE PaymentMode = 'CHEQUE';

-- Service types

INSERT INTO ServiceTypes VALUES ('MOD', 'Modernisation', 4);
INSERT INTO ServiceTypes_audit SELECT NULL, datetime(), 'I', * FROM ServiceTypes WHERE ServiceType = 'MOD';
UPDATE ServiceTypes SET Description = 'Breakdown' WHERE ServiceType = 'COR';
INSERT INTO ServiceTypes_audit SELECT NULL, datetime(), 'U', * FROM ServiceTypes WHERE ServiceType = 'COR';
INSERT INTO ServiceTypes_audit SELECT NULL, datetime(), 'D', * FROM ServiceTypes WHERE ServiceType = 'WSH';
DELETE FROM ServiceTypes WHERE ServiceType = 'WSH';

-- Priorities

INSERT INTO Priorities VALUES (2, 'Out of order');
INSERT INTO Priorities_audit SELECT NULL, datetime(), 'I', * FROM Priorities WHERE Priority = 2;
UPDATE Priorities SET Description = 'Rescue' WHERE Priority = 1;
INSERT INTO Priorities_audit SELECT NULL, datetime(), 'U', * FROM Priorities WHERE Priority = 1;
INSERT INTO Priorities_audit SELECT NULL, datetime(), 'D', * FROM Priorities WHERE Priority = 7;
DELETE FROM Priorities WHERE Priority = 7;
-- Only a full copy reaches this priority.
UPDATE Priorities SET Description = 'Next visit' WHERE Priority = 128;
INSERT INTO Priorities_audit SELECT NULL, datetime(), 'U', * FROM Priorities WHERE Priority = 128;

-- Service item data

INSERT INTO ServiceItemData VALUES
    ('LIFT-630', 'Lift 630 kg', 'LIFTS', 'CAB', 'A', 'MF03', 'PG3', 'MECH', 'EUR', 'pcs', 85, 'hr', 28500, 'pcs');
INSERT INTO ServiceItemData_audit SELECT NULL, datetime(), 'I', * FROM ServiceItemData
    WHERE Item = 'LIFT-630';
UPDATE ServiceItemData SET ServicePrice = 4.375 WHERE Item = 'ROPE-8MM';
INSERT INTO ServiceItemData_audit SELECT NULL, datetime(), 'U', * FROM ServiceItemData
    WHERE Item = 'ROPE-8MM';
-- Changed and then deleted: only the audit trail still knows this change.
UPDATE ServiceItemData SET SalesPrice = 6 WHERE Item = 'RELAY-24V';
INSERT INTO ServiceItemData_audit SELECT NULL, datetime(), 'U', * FROM ServiceItemData
    WHERE Item = 'RELAY-24V';
INSERT INTO ServiceItemData_audit SELECT NULL, datetime(), 'D', * FROM ServiceItemData
    WHERE Item = 'RELAY-24V';
DELETE FROM ServiceItemData WHERE Item = 'RELAY-24V';

-- Service kits

INSERT INTO ServiceKits VALUES ('KROPE', 'Rope kit', 'WH-N', 'North store');
INSERT INTO ServiceKits_audit SELECT NULL, datetime(), 'I', * FROM ServiceKits WHERE ServiceKit = 'KROPE';
UPDATE ServiceKits SET Warehouse = 'WH-S', WarehouseDescription = 'South store' WHERE ServiceKit = 'KDOOR';
INSERT INTO ServiceKits_audit SELECT NULL, datetime(), 'U', * FROM ServiceKits WHERE ServiceKit = 'KDOOR';
-- Changed and then deleted: only the audit trail still knows this change.
UPDATE ServiceKits SET Description = 'Old relay kit' WHERE ServiceKit = 'KRELAY';
INSERT INTO ServiceKits_audit SELECT NULL, datetime(), 'U', * FROM ServiceKits WHERE ServiceKit = 'KRELAY';
INSERT INTO ServiceKits_audit SELECT NULL, datetime(), 'D', * FROM ServiceKits WHERE ServiceKit = 'KRELAY';
DELETE FROM ServiceKits WHERE ServiceKit = 'KRELAY';

-- Service centers

INSERT INTO ServiceCenters VALUES ('EAST', 'WH-N', 'STD', 'East branch', 'North store', 'Service engineer');
INSERT INTO ServiceCenters_audit SELECT NULL, datetime(), 'I', * FROM ServiceCenters
    WHERE ServiceCenter = 'EAST';
UPDATE ServiceCenters SET LaborRate = 'SEN', LaborRateDescription = 'Senior engineer'
    WHERE ServiceCenter = 'SOUTH';
INSERT INTO ServiceCenters_audit SELECT NULL, datetime(), 'U', * FROM ServiceCenters
    WHERE ServiceCenter = 'SOUTH';
-- Changed and then deleted: only the audit trail still knows this change.
UPDATE ServiceCenters SET Warehouse = 'WH-S', WarehouseDescription = 'South store'
    WHERE ServiceCenter = 'WEST';
INSERT INTO ServiceCenters_audit SELECT NULL, datetime(), 'U', * FROM ServiceCenters
    WHERE ServiceCenter = 'WEST';
INSERT INTO ServiceCenters_audit SELECT NULL, datetime(), 'D', * FROM ServiceCenters
    WHERE ServiceCenter = 'WEST';
DELETE FROM ServiceCenters WHERE ServiceCenter = 'WEST';

-- Tasks

INSERT INTO Tasks VALUES ('DRIVE', 'Drive to site', 'STD', 'TRAVEL', 'Service engineer', 'Travel');
INSERT INTO Tasks_audit SELECT NULL, datetime(), 'I', * FROM Tasks WHERE Task = 'DRIVE';
UPDATE Tasks SET LaborRate = 'SEN', LaborRateDescription = 'Senior engineer' WHERE Task = 'REPAIR';
INSERT INTO Tasks_audit SELECT NULL, datetime(), 'U', * FROM Tasks WHERE Task = 'REPAIR';
-- Changed and then deleted: only the audit trail still knows this change.
UPDATE Tasks SET TaskDescription = 'Touching up' WHERE Task = 'PAINT';
INSERT INTO Tasks_audit SELECT NULL, datetime(), 'U', * FROM Tasks WHERE Task = 'PAINT';
INSERT INTO Tasks_audit SELECT NULL, datetime(), 'D', * FROM Tasks WHERE Task = 'PAINT';
DELETE FROM Tasks WHERE Task = 'PAINT';

-- Service cars

INSERT INTO ServiceCars VALUES ('VAN03', 'Electric van', 'WH-S', 'South store');
INSERT INTO ServiceCars_audit SELECT NULL, datetime(), 'I', * FROM ServiceCars WHERE ServiceCar = 'VAN03';
UPDATE ServiceCars SET Warehouse = 'WH-N', WarehouseDescription = 'North store' WHERE ServiceCar = 'VAN02';
INSERT INTO ServiceCars_audit SELECT NULL, datetime(), 'U', * FROM ServiceCars WHERE ServiceCar = 'VAN02';
-- Changed and then deleted: only the audit trail still knows this change.
UPDATE ServiceCars SET ServiceCarDescription = 'For sale' WHERE ServiceCar = 'VAN09';
INSERT INTO ServiceCars_audit SELECT NULL, datetime(), 'U', * FROM ServiceCars WHERE ServiceCar = 'VAN09';
INSERT INTO ServiceCars_audit SELECT NULL, datetime(), 'D', * FROM ServiceCars WHERE ServiceCar = 'VAN09';
DELETE FROM ServiceCars WHERE ServiceCar = 'VAN09';

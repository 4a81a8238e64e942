-- Labor rates

CREATE TABLE LaborRates (
    LaborRate TEXT, Description TEXT, SalesRate REAL, Currency TEXT,
    PRIMARY KEY (LaborRate));
CREATE TABLE LaborRates_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    LaborRate TEXT, Description TEXT, SalesRate REAL, Currency TEXT);
CREATE INDEX LaborRates_audit_time ON LaborRates_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktsmdmLaborRates.LaborRatesManager', 'List', 'LaborRates', 'LaborRate');
INSERT INTO erp_trails VALUES
    ('Q71vZelktsmdmLaborRates.LaborRatesManager', 'Q71vZelktsmdmLaborRates.LaborRates', 'LaborRates_audit');
INSERT INTO erp_fields SELECT 'LaborRates_audit', * FROM (VALUES
    ('clrt', 'LaborRate'), ('desc', 'Description'), ('wrns', 'SalesRate'), ('ccur', 'Currency'));
INSERT INTO LaborRates VALUES
    ('APP', 'Apprentice', 38, 'EUR'),
    ('SEN', 'Senior engineer', 92.3456, 'EUR'),
    ('STD', 'Service engineer', 71.5, 'EUR');

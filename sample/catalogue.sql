-- The frame of a sample ERP store for company 100. The files in erp/ fill it; those in changes/
-- then play a working day.

CREATE TABLE erp_settings (name TEXT PRIMARY KEY, value TEXT);
CREATE TABLE erp_calls    (manager TEXT, call TEXT, source TEXT, members TEXT);
CREATE TABLE erp_trails   (manager TEXT, business_object TEXT, source TEXT);
CREATE TABLE erp_fields   (source TEXT, code TEXT, member TEXT);

INSERT INTO erp_settings VALUES
    ('companynumber', '100'),
    ('adapterversion', '2.4'),
    ('mindate', '1970-01-01 00:00:00'),
    ('maxdate', '2038-01-19 03:14:07');

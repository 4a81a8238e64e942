-- Labor rates

INSERT INTO LaborRates VALUES ('NGT', 'Nights & weekends', 118.75, 'EUR');
INSERT INTO LaborRates_audit SELECT NULL, datetime(), 'I', * FROM LaborRates WHERE LaborRate = 'NGT';
UPDATE LaborRates SET SalesRate = 74.25 WHERE LaborRate = 'STD';
INSERT INTO LaborRates_audit SELECT NULL, datetime(), 'U', * FROM LaborRates WHERE LaborRate = 'STD';
INSERT INTO LaborRates_audit SELECT NULL, datetime(), 'D', * FROM LaborRates WHERE LaborRate = 'APP';
DELETE FROM LaborRates WHERE LaborRate = 'APP';

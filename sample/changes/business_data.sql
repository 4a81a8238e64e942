-- Product category tax matrix

-- The eight values after the * are the old ones: NULL where nothing changed, 1900 for a date that was null.
INSERT INTO ProductCategoryTaxMatrix VALUES
    (2, 'TRAVEL', '', '', '', '', 'COR', 'PRV', 8, '2025-07-01 06:30:00', '2031-03-15 12:00:00', 1, 'C01',
     'C99', 'A01', 'A99');
INSERT INTO ProductCategoryTaxMatrix_audit SELECT NULL, datetime(), 'I', *,
    NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL
    FROM ProductCategoryTaxMatrix WHERE ProductCategory = 'TRAVEL';
UPDATE ProductCategoryTaxMatrix SET ItemTo = 'ROPE-8MM', ExpiryDate = '2030-12-31 23:00:00'
    WHERE ProductCategory = 'PARTS';
INSERT INTO ProductCategoryTaxMatrix_audit SELECT NULL, datetime(), 'U', *,
    NULL, NULL, NULL, 'ROPE-6MM', NULL, NULL, NULL, '1900-01-01 00:00:00'
    FROM ProductCategoryTaxMatrix WHERE ProductCategory = 'PARTS';
INSERT INTO ProductCategoryTaxMatrix_audit SELECT NULL, datetime(), 'D', *,
    NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL
    FROM ProductCategoryTaxMatrix WHERE ProductCategory = 'LABOR';
DELETE FROM ProductCategoryTaxMatrix WHERE ProductCategory = 'LABOR';
-- Relation types 3 and 4 arrive with a full copy only.
UPDATE ProductCategoryTaxMatrix SET ServiceCostType = 9 WHERE ProductCategory = 'CONTRACT';
INSERT INTO ProductCategoryTaxMatrix_audit SELECT NULL, datetime(), 'U', *,
    NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL
    FROM ProductCategoryTaxMatrix WHERE ProductCategory = 'CONTRACT';
-- This line becomes type 2, under which it has no local row yet.
UPDATE ProductCategoryTaxMatrix SET ProductRelationType = 2 WHERE ProductCategory = 'CONTRACT';
INSERT INTO ProductCategoryTaxMatrix_audit SELECT NULL, datetime(), 'U', *,
    NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL
    FROM ProductCategoryTaxMatrix WHERE ProductCategory = 'CONTRACT';

-- Currency rates

INSERT INTO CurrencyRates VALUES ('EUR', 'SEK', 'SAL', '2025-07-01 06:30:00', 8.95, 100, 1);
INSERT INTO CurrencyRates_audit SELECT NULL, datetime(), 'I', * FROM CurrencyRates WHERE Currency = 'SEK';
UPDATE CurrencyRates SET CurrencyRate = 1.0875 WHERE EffectiveDate = '2024-06-30 22:00:00';
INSERT INTO CurrencyRates_audit SELECT NULL, datetime(), 'U', *
    FROM CurrencyRates WHERE EffectiveDate = '2024-06-30 22:00:00';
INSERT INTO CurrencyRates_audit SELECT NULL, datetime(), 'D', *
    FROM CurrencyRates WHERE EffectiveDate IS NULL;
DELETE FROM CurrencyRates WHERE EffectiveDate IS NULL;
-- Not the sales rate type, so not copied.
UPDATE CurrencyRates SET CurrencyRate = 1.13 WHERE RateType = 'PUR';
INSERT INTO CurrencyRates_audit SELECT NULL, datetime(), 'U', * FROM CurrencyRates WHERE RateType = 'PUR';

-- Sold-to business partners

INSERT INTO SoldToBusinessPartners VALUES
    ('BP0005', 'Café Zentral', 1, 'CT0002', 'AD0002', 'WEEK', 40, NULL, 'B', 'STD', 'BP0005', NULL, 'PL2',
     'DD', 'DAP', 'S01', 'EUR', 2);
INSERT INTO SoldToBusinessPartners_audit SELECT NULL, datetime(), 'I', *
    FROM SoldToBusinessPartners WHERE BusinessPartner = 'BP0005';
UPDATE SoldToBusinessPartners SET CustomerPriority = 15 WHERE BusinessPartner = 'BP0001';
INSERT INTO SoldToBusinessPartners_audit SELECT NULL, datetime(), 'U', *
    FROM SoldToBusinessPartners WHERE BusinessPartner = 'BP0001';
-- Changed and then deleted, so it can no longer be listed when the change is copied.
UPDATE SoldToBusinessPartners SET CustomerPriority = 99 WHERE BusinessPartner = 'BP0003';
INSERT INTO SoldToBusinessPartners_audit SELECT NULL, datetime(), 'U', *
    FROM SoldToBusinessPartners WHERE BusinessPartner = 'BP0003';
INSERT INTO SoldToBusinessPartners_audit SELECT NULL, datetime(), 'D', *
    FROM SoldToBusinessPartners WHERE BusinessPartner = 'BP0003';
DELETE FROM SoldToBusinessPartners WHERE BusinessPartner = 'BP0003';
-- Changes that only the invoice-to trail or the business-partner trail tells of. Each partner is
-- written once: BP0001 and BP0003 are done already, and the supplier BP0900 has no local row.
UPDATE SoldToBusinessPartners SET CreditRating = 'A', LastCreditReviewDate = '2025-07-01 06:30:00'
    WHERE BusinessPartner = 'BP0002';
UPDATE SoldToBusinessPartners SET Name = 'Harbour Holding' WHERE BusinessPartner = 'BP0004';
INSERT INTO InvoiceToBusinessPartners_audit VALUES
    (NULL, datetime(), 'U', 'BP0002', 'NORTH'),
    (NULL, datetime(), 'U', 'BP0002', 'SOUTH'),
    (NULL, datetime(), 'U', 'BP0001', 'NORTH');
INSERT INTO BusinessPartners_audit VALUES
    (NULL, datetime(), 'D', 'BP0003'),
    (NULL, datetime(), 'U', 'BP0004'),
    (NULL, datetime(), 'I', 'BP0900');

-- Employees

INSERT INTO Employees VALUES
    ('E091', 'Mia Holm', '555-0131', NULL, NULL, 'mia@lifts.example', 'SOUTH', 38, '2025-07-01 06:30:00',
     NULL, 'VAN02');
INSERT INTO Employees_audit SELECT NULL, datetime(), 'I', * FROM Employees WHERE EmployeeNumber = 'E091';
UPDATE Employees SET LastDateOfEmployment = '2030-12-31 23:00:00' WHERE EmployeeNumber = 'E001';
INSERT INTO Employees_audit SELECT NULL, datetime(), 'U', * FROM Employees WHERE EmployeeNumber = 'E001';
-- Changed and then deleted, so it can no longer be listed when the change is copied.
UPDATE Employees SET Department = 'SOUTH', ServiceCar = 'VAN02' WHERE EmployeeNumber = 'E090';
INSERT INTO Employees_audit SELECT NULL, datetime(), 'U', * FROM Employees WHERE EmployeeNumber = 'E090';
INSERT INTO Employees_audit SELECT NULL, datetime(), 'D', * FROM Employees WHERE EmployeeNumber = 'E090';
DELETE FROM Employees WHERE EmployeeNumber = 'E090';

-- Company parameters

-- They have no audit trail: every copy reads them whole.
UPDATE CompanyParameters SET SalesRateforMileage = 0.52 WHERE Company = 100;

-- Currencies

INSERT INTO Currencies VALUES ('SEK', 'Swedish krona', 'kr', 1);
INSERT INTO Currencies_audit SELECT NULL, datetime(), 'I', * FROM Currencies WHERE Currency = 'SEK';
UPDATE Currencies SET ShortDescription = 'US$' WHERE Currency = 'USD';
INSERT INTO Currencies_audit SELECT NULL, datetime(), 'U', * FROM Currencies WHERE Currency = 'USD';
INSERT INTO Currencies_audit SELECT NULL, datetime(), 'D', * FROM Currencies WHERE Currency = 'HRK';
DELETE FROM Currencies WHERE Currency = 'HRK';

-- Credit ratings

INSERT INTO CreditRatings VALUES ('C', 'Pays late', 60);
INSERT INTO CreditRatings_audit SELECT NULL, datetime(), 'I', * FROM CreditRatings WHERE CreditRating = 'C';
UPDATE CreditRatings SET ReviewCreditRatingAfter = 120 WHERE CreditRating = 'B';
INSERT INTO CreditRatings_audit SELECT NULL, datetime(), 'U', * FROM CreditRatings WHERE CreditRating = 'B';
INSERT INTO CreditRatings_audit SELECT NULL, datetime(), 'D', * FROM CreditRatings WHERE CreditRating = 'X';
DELETE FROM CreditRatings WHERE CreditRating = 'X';

-- Conversion factors

INSERT INTO ConversionFactors VALUES ('ROPE-8MM', 'MECH', 'm', 'pcs', 2.5, 2);
INSERT INTO ConversionFactors_audit SELECT NULL, datetime(), 'I', *
    FROM ConversionFactors WHERE Item = 'ROPE-8MM';
UPDATE ConversionFactors SET ConversionFactor = 2.4 WHERE Item IS NULL;
INSERT INTO ConversionFactors_audit SELECT NULL, datetime(), 'U', * FROM ConversionFactors WHERE Item IS NULL;
INSERT INTO ConversionFactors_audit SELECT NULL, datetime(), 'D', *
    FROM ConversionFactors WHERE Item = 'DOOR-MOTOR';
DELETE FROM ConversionFactors WHERE Item = 'DOOR-MOTOR';

-- Warehouses

INSERT INTO Warehouses VALUES ('WH-E', 'East store', 'AD0001', 'Harbour Offices');
INSERT INTO Warehouses_audit SELECT NULL, datetime(), 'I', * FROM Warehouses WHERE Warehouse = 'WH-E';
UPDATE Warehouses SET AddressCode = 'AD0002', AddressDescription = 'St Anne''s Hospital'
    WHERE Warehouse = 'WH-S';
INSERT INTO Warehouses_audit SELECT NULL, datetime(), 'U', * FROM Warehouses WHERE Warehouse = 'WH-S';
-- Changed and then deleted, so it can no longer be listed when the change is copied.
UPDATE Warehouses SET AddressCode = 'AD0002', AddressDescription = 'St Anne''s Hospital'
    WHERE Warehouse = 'WH-OLD';
INSERT INTO Warehouses_audit SELECT NULL, datetime(), 'U', * FROM Warehouses WHERE Warehouse = 'WH-OLD';
INSERT INTO Warehouses_audit SELECT NULL, datetime(), 'D', * FROM Warehouses WHERE Warehouse = 'WH-OLD';
DELETE FROM Warehouses WHERE Warehouse = 'WH-OLD';

-- Reasons

INSERT INTO Reasons VALUES ('SAFETY', 'Unsafe site', 81);
INSERT INTO Reasons_audit SELECT NULL, datetime(), 'I', * FROM Reasons WHERE Reason = 'SAFETY';
UPDATE Reasons SET Description = 'No access to shaft' WHERE Reason = 'ACCESS';
INSERT INTO Reasons_audit SELECT NULL, datetime(), 'U', * FROM Reasons WHERE Reason = 'ACCESS';
INSERT INTO Reasons_audit SELECT NULL, datetime(), 'D', * FROM Reasons WHERE Reason = 'PARTS';
DELETE FROM Reasons WHERE Reason = 'PARTS';
-- Types other than 80 and 81 change with a full copy only.
INSERT INTO Reasons_audit SELECT NULL, datetime(), 'D', * FROM Reasons WHERE Reason = 'DAMAGE';
DELETE FROM Reasons WHERE Reason = 'DAMAGE';

-- Units

INSERT INTO Units VALUES ('kg', 'Kilogram', 3);
INSERT INTO Units_audit SELECT NULL, datetime(), 'I', * FROM Units WHERE Unit = 'kg';
UPDATE Units SET Description = 'Working hour' WHERE Unit = 'hr';
INSERT INTO Units_audit SELECT NULL, datetime(), 'U', * FROM Units WHERE Unit = 'hr';
INSERT INTO Units_audit SELECT NULL, datetime(), 'D', * FROM Units WHERE Unit = 'ft';
DELETE FROM Units WHERE Unit = 'ft';

-- Cost components

INSERT INTO CostComponents VALUES ('TOOLS', 'Tool hire', 5);
INSERT INTO CostComponents_audit SELECT NULL, datetime(), 'I', *
    FROM CostComponents WHERE CostComponent = 'TOOLS';
UPDATE CostComponents SET Description = 'Travel & parking' WHERE CostComponent = 'TRAVEL';
INSERT INTO CostComponents_audit SELECT NULL, datetime(), 'U', *
    FROM CostComponents WHERE CostComponent = 'TRAVEL';
INSERT INTO CostComponents_audit SELECT NULL, datetime(), 'D', *
    FROM CostComponents WHERE CostComponent = 'SUNDRY';
DELETE FROM CostComponents WHERE CostComponent = 'SUNDRY';

-- Addresses

INSERT INTO Addresses VALUES
    ('AD0004', 'Café Zentral', NULL, 'Marktstraße', NULL, '8', NULL, 'Köln', NULL, '50667', NULL, NULL, NULL,
     'DE', 'NW');
INSERT INTO Addresses_audit SELECT NULL, datetime(), 'I', * FROM Addresses WHERE AddressCode = 'AD0004';
UPDATE Addresses SET Address2 = 'Gate 4' WHERE AddressCode = 'AD0001';
INSERT INTO Addresses_audit SELECT NULL, datetime(), 'U', * FROM Addresses WHERE AddressCode = 'AD0001';
INSERT INTO Addresses_audit SELECT NULL, datetime(), 'D', * FROM Addresses WHERE AddressCode = 'AD0003';
DELETE FROM Addresses WHERE AddressCode = 'AD0003';

-- Contacts

INSERT INTO Contacts VALUES
    ('CT0004', 'Ms', 'L.', NULL, 'Weiß', NULL, 'Lena', '555-0331', NULL, NULL, 'DE', 'lena@zentral.example');
INSERT INTO Contacts_audit SELECT NULL, datetime(), 'I', * FROM Contacts WHERE ContactCode = 'CT0004';
UPDATE Contacts SET DirectDial = '555-0309' WHERE ContactCode = 'CT0001';
INSERT INTO Contacts_audit SELECT NULL, datetime(), 'U', * FROM Contacts WHERE ContactCode = 'CT0001';
INSERT INTO Contacts_audit SELECT NULL, datetime(), 'D', * FROM Contacts WHERE ContactCode = 'O''HARA';
DELETE FROM Contacts WHERE ContactCode = 'O''HARA';

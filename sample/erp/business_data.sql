-- Product category tax matrix

CREATE TABLE ProductCategoryTaxMatrix (
    ProductRelationType INTEGER, ProductCategory TEXT, ItemGroupFrom TEXT, ItemGroupTo TEXT, ItemFrom TEXT,
    ItemTo TEXT, ServiceTypeFrom TEXT, ServiceTypeTo TEXT, ServiceCostType INTEGER, EffectiveDate DATETIME,
    ExpiryDate DATETIME, TransactionType INTEGER, ContractTypeFrom TEXT, ContractTypeTo TEXT,
    ActivityFrom TEXT, ActivityTo TEXT,
    PRIMARY KEY (ProductCategory, ProductRelationType, ItemGroupFrom, ItemGroupTo, ItemFrom, ItemTo,
                 ServiceTypeFrom, ServiceTypeTo, EffectiveDate, ExpiryDate));
CREATE TABLE ProductCategoryTaxMatrix_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    ProductRelationType INTEGER, ProductCategory TEXT, ItemGroupFrom TEXT, ItemGroupTo TEXT, ItemFrom TEXT,
    ItemTo TEXT, ServiceTypeFrom TEXT, ServiceTypeTo TEXT, ServiceCostType INTEGER, EffectiveDate DATETIME,
    ExpiryDate DATETIME, TransactionType INTEGER, ContractTypeFrom TEXT, ContractTypeTo TEXT,
    ActivityFrom TEXT, ActivityTo TEXT,
    old_ItemGroupFrom TEXT, old_ItemGroupTo TEXT, old_ItemFrom TEXT, old_ItemTo TEXT,
    old_ServiceTypeFrom TEXT, old_ServiceTypeTo TEXT, old_EffectiveDate DATETIME, old_ExpiryDate DATETIME);
CREATE INDEX ProductCategoryTaxMatrix_audit_time ON ProductCategoryTaxMatrix_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktccomProductCategoryTaxMatrix.ProductCategoryTaxMatrixManager', 'List',
     'ProductCategoryTaxMatrix',
     'ProductCategory,ProductRelationType,ItemGroupFrom,ItemGroupTo,ItemFrom,ItemTo,ServiceTypeFrom,ServiceTypeTo,EffectiveDate,ExpiryDate');
INSERT INTO erp_trails VALUES
    ('Q71vZelktccomProductCategoryTaxMatrix.ProductCategoryTaxMatrixManager',
     'Q71vZelktccomProductCategoryTaxMatrix.ProductCategoryTaxMatrix', 'ProductCategoryTaxMatrix_audit');
INSERT INTO erp_fields SELECT 'ProductCategoryTaxMatrix_audit', * FROM (VALUES
    ('prel', 'ProductRelationType'), ('pcat', 'ProductCategory'), ('citgf', 'ItemGroupFrom'),
    ('citgt', 'ItemGroupTo'), ('itemf', 'ItemFrom'), ('itemt', 'ItemTo'), ('cstpf', 'ServiceTypeFrom'),
    ('cstpt', 'ServiceTypeTo'), ('cotp', 'ServiceCostType'), ('efdat', 'EffectiveDate'),
    ('exdat', 'ExpiryDate'), ('trnt', 'TransactionType'), ('ctpcf', 'ContractTypeFrom'),
    ('ctpct', 'ContractTypeTo'), ('leacf', 'ActivityFrom'), ('leact', 'ActivityTo'));
INSERT INTO ProductCategoryTaxMatrix VALUES
    (3, 'CONTRACT', '', '', '', '', 'COR', 'PRV', 7, '2024-01-01 00:00:00', NULL, 1, 'C01', 'C99', 'A01',
     'A99'),
    (2, 'LABOR', '', '', '', '', 'COR', 'PRV', 6, '2023-01-01 00:00:00', NULL, 1, 'C01', 'C99', 'A01', 'A99'),
    (1, 'PARTS', 'ELEC', 'MECH', 'DOOR-MOTOR', 'ROPE-6MM', 'COR', 'PRV', 5, '2024-06-30 22:00:00', NULL, 1,
     'C01', 'C99', 'A01', 'A99');

-- Currency rates

CREATE TABLE CurrencyRates (
    CurrencyBase TEXT, Currency TEXT, RateType TEXT, EffectiveDate DATETIME, CurrencyRate REAL,
    RateFactor INTEGER, ExpressInBaseCurrency INTEGER,
    PRIMARY KEY (CurrencyBase, Currency, RateType, EffectiveDate));
CREATE TABLE CurrencyRates_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    CurrencyBase TEXT, Currency TEXT, RateType TEXT, EffectiveDate DATETIME, CurrencyRate REAL,
    RateFactor INTEGER, ExpressInBaseCurrency INTEGER);
CREATE INDEX CurrencyRates_audit_time ON CurrencyRates_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktcmcsCurrencyRates.CurrencyRatesManager', 'List', 'CurrencyRates',
     'CurrencyBase,Currency,RateType,EffectiveDate');
INSERT INTO erp_trails VALUES
    ('Q71vZelktcmcsCurrencyRates.CurrencyRatesManager', 'Q71vZelktcmcsCurrencyRates.CurrencyRates',
     'CurrencyRates_audit');
INSERT INTO erp_fields SELECT 'CurrencyRates_audit', * FROM (VALUES
    ('bcur', 'CurrencyBase'), ('ccur', 'Currency'), ('rtyp', 'RateType'), ('stdt', 'EffectiveDate'),
    ('rate', 'CurrencyRate'), ('ratf', 'RateFactor'), ('excb', 'ExpressInBaseCurrency'));
-- Only the rates of the company's sales rate type are copied.
INSERT INTO CurrencyRates VALUES
    ('EUR', 'USD', 'PUR', '2024-01-01 00:00:00', 1.12, 1, 2),
    ('EUR', 'USD', 'SAL', NULL, 1.1, 1, 2),
    ('EUR', 'USD', 'SAL', '2024-06-30 22:00:00', 1.0825, 1, 2);

CREATE TABLE Companies (
    Company INTEGER, ExchangeRateTypeSales TEXT,
    PRIMARY KEY (Company));
INSERT INTO erp_calls VALUES
    ('Q71vZelktcemmCompanies.CompaniesManager', 'Show', 'Companies', 'Company');
INSERT INTO Companies VALUES
    (90, 'PUR'),
    (100, 'SAL');

-- Sold-to business partners

CREATE TABLE SoldToBusinessPartners (
    BusinessPartner TEXT, Name TEXT, BusinessPartnerStatus INTEGER, ContactCode TEXT, Address TEXT,
    Calendar TEXT, CustomerPriority INTEGER, LastCreditReviewDate DATETIME, CreditRating TEXT,
    SoldToBPType TEXT, InvoiceTo TEXT, PricingBP TEXT, SalesPriceList TEXT, PaymentMethod TEXT,
    TermsOfDelivery TEXT, Area TEXT, Currency TEXT, Tax INTEGER,
    PRIMARY KEY (BusinessPartner));
CREATE TABLE SoldToBusinessPartners_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    BusinessPartner TEXT, Name TEXT, BusinessPartnerStatus INTEGER, ContactCode TEXT, Address TEXT,
    Calendar TEXT, CustomerPriority INTEGER, LastCreditReviewDate DATETIME, CreditRating TEXT,
    SoldToBPType TEXT, InvoiceTo TEXT, PricingBP TEXT, SalesPriceList TEXT, PaymentMethod TEXT,
    TermsOfDelivery TEXT, Area TEXT, Currency TEXT, Tax INTEGER);
CREATE INDEX SoldToBusinessPartners_audit_time ON SoldToBusinessPartners_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktccomSoldToBusinessPartners.SoldToBusinessPartnersManager', 'List', 'SoldToBusinessPartners',
     'BusinessPartner');
INSERT INTO erp_trails VALUES
    ('Q71vZelktccomSoldToBusinessPartners.SoldToBusinessPartnersManager',
     'Q71vZelktccomSoldToBusinessPartners.SoldToBusinessPartners', 'SoldToBusinessPartners_audit');
INSERT INTO erp_fields SELECT 'SoldToBusinessPartners_audit', * FROM (VALUES
    ('ofbp', 'BusinessPartner'));
INSERT INTO SoldToBusinessPartners VALUES
    ('BP0001', 'Harbour Offices', 2, 'CT0001', 'AD0001', 'WEEK', 10, '2024-06-30 22:00:00', 'A', 'KEY',
     'BP0002', 'BP0004', 'PL1', 'BNK', 'DAP', 'N01', 'EUR', 1),
    ('BP0002', 'St Anne''s Hospital', 2, 'CT0002', 'AD0002', 'ALLDAY', 5, NULL, 'B', 'PUB', 'BP0002',
     'BP0002', 'PL2', 'DD', 'EXW', 'S01', 'EUR', 1),
    ('BP0003', 'Old Mill Hotel', 3, 'CT0002', 'AD0002', 'WEEK', 30, NULL, 'B', 'STD', 'BP0003', NULL, 'PL2',
     'BNK', 'EXW', 'S01', 'USD', 2),
    ('BP0004', 'Harbour Group', 2, 'CT0001', 'AD0001', 'WEEK', 20, NULL, 'A', 'KEY', 'BP0004', NULL, 'PL1',
     'BNK', 'DAP', 'N01', 'EUR', 1);

-- Invoice-to partners and business partners are never listed; only their trails are read.
CREATE TABLE InvoiceToBusinessPartners_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    InvoiceToBusinessPartner TEXT, Office TEXT);
CREATE INDEX InvoiceToBusinessPartners_audit_time ON InvoiceToBusinessPartners_audit (audit_time);
CREATE TABLE BusinessPartners_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    BusinessPartner TEXT);
CREATE INDEX BusinessPartners_audit_time ON BusinessPartners_audit (audit_time);
INSERT INTO erp_trails VALUES
    ('Q71vZelkInvoiceToBusinessPartner.InvoiceToBusinessPartnersManager',
     'Q71vZelkInvoiceToBusinessPartner.InvoiceToBusinessPartners', 'InvoiceToBusinessPartners_audit'),
    ('Q71vZelkBusinessPartner.BusinessPartnersManager', 'Q71vZelkBusinessPartner.BusinessPartners',
     'BusinessPartners_audit');
INSERT INTO erp_fields VALUES
    ('InvoiceToBusinessPartners_audit', 'itbp', 'InvoiceToBusinessPartner'),
    ('InvoiceToBusinessPartners_audit', 'cofc', 'Office'),
    ('BusinessPartners_audit', 'bpid', 'BusinessPartner');

-- Employees

CREATE TABLE Employees (
    EmployeeNumber TEXT, Name TEXT, Telephone1 TEXT, Telephone2 TEXT, Fax TEXT, EMail TEXT, Department TEXT,
    HourlyBillingRate REAL, FirstDateOfEmployment DATETIME, LastDateOfEmployment DATETIME, ServiceCar TEXT,
    PRIMARY KEY (EmployeeNumber));
CREATE TABLE Employees_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    EmployeeNumber TEXT, Name TEXT, Telephone1 TEXT, Telephone2 TEXT, Fax TEXT, EMail TEXT, Department TEXT,
    HourlyBillingRate REAL, FirstDateOfEmployment DATETIME, LastDateOfEmployment DATETIME, ServiceCar TEXT);
CREATE INDEX Employees_audit_time ON Employees_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktccomEmployees.EmployeesManager', 'List', 'Employees', 'EmployeeNumber');
INSERT INTO erp_trails VALUES
    ('Q71vZelktccomEmployees.EmployeesManager', 'Q71vZelktccomEmployees.Employees', 'Employees_audit');
INSERT INTO erp_fields SELECT 'Employees_audit', * FROM (VALUES
    ('emno', 'EmployeeNumber'), ('nama', 'Name'), ('telw', 'Telephone1'), ('tlw1', 'Telephone2'),
    ('tefw', 'Fax'), ('info', 'EMail'), ('cwoc', 'Department'), ('rats', 'HourlyBillingRate'));
INSERT INTO Employees VALUES
    ('E001', 'Ann O''Neill', '555-0101', '555-0102', '555-0103', 'ann@lifts.example', 'NORTH', 71.555,
     '2015-03-01 07:00:00', NULL, 'VAN01'),
    ('E002', 'Jörg Brandt', '555-0111', NULL, NULL, 'joerg@lifts.example', 'SOUTH', 92, '2019-08-31 22:00:00',
     NULL, 'VAN02'),
    ('E090', 'Tom Reed', '555-0121', '555-0122', '555-0123', 'tom@lifts.example', 'NORTH', 60,
     '1998-05-04 08:00:00', '2024-12-31 16:00:00', 'VAN01');

-- Company parameters

CREATE TABLE CompanyParameters (
    Company INTEGER, TravelCostMethod INTEGER, Currency TEXT, DistanceUnit TEXT, SalesRateforMileage REAL,
    SalesRateForTravelTime REAL, SalesPriceSearchMethod INTEGER, CostingByDistance INTEGER,
    CostingByTravelTime INTEGER, LaborRateSearchPath1 INTEGER, LaborRateSearchPath2 INTEGER,
    LaborRateSearchPath3 INTEGER, LaborRateSearchPath4 INTEGER, LaborRateSearchPath5 INTEGER,
    LaborRateSearchPath6 INTEGER, BreakType INTEGER, SalesMatrixForManualDefinition TEXT,
    DefaultSalesPriceBook TEXT, DefaultServicePriceBook TEXT, SalesPriceDateType INTEGER,
    PriceControl INTEGER, NumberOfDiscountLevels INTEGER, Level1DiscountControl INTEGER,
    Level2DiscountControl INTEGER, Level3DiscountControl INTEGER, Level4DiscountControl INTEGER,
    Level5DiscountControl INTEGER, ReferenceCurrencyOfTheCompany TEXT, TimeDurationUnit TEXT,
    BaseTimeUnitForHour TEXT, LaborRateTimeUnit TEXT, DiscountFromPriceBook INTEGER,
    ConsolidateTravelCost INTEGER, DiscountPolicy INTEGER,
    PRIMARY KEY (Company));
INSERT INTO erp_calls VALUES
    ('Q71vZelktccomCompanyParameters.CompanyParametersManager', 'Show', 'CompanyParameters', 'Company');
INSERT INTO CompanyParameters VALUES
    (100, 3, 'EUR', 'km', 0.45, 55.5, 4, 1, 2, 11, 12, 13, 14, 15, 16, 6, 'ITEM', 'SALES', 'SERV', 7, 8, 5,
     21, 22, 23, 24, 25, 'USD', 'day', 'hr', 'min', 9, 10, 17);

-- Currencies

CREATE TABLE Currencies (
    Currency TEXT, Description TEXT, ShortDescription TEXT, RoundingFactor REAL,
    PRIMARY KEY (Currency));
CREATE TABLE Currencies_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    Currency TEXT, Description TEXT, ShortDescription TEXT, RoundingFactor REAL);
CREATE INDEX Currencies_audit_time ON Currencies_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktcmcsCurrencies.CurrenciesManager', 'List', 'Currencies', 'Currency');
INSERT INTO erp_trails VALUES
    ('Q71vZelktcmcsCurrencies.CurrenciesManager', 'Q71vZelktcmcsCurrencies.Currencies', 'Currencies_audit');
INSERT INTO erp_fields SELECT 'Currencies_audit', * FROM (VALUES
    ('ccur', 'Currency'), ('dsca', 'Description'), ('dscb', 'ShortDescription'), ('crnd', 'RoundingFactor'));
INSERT INTO Currencies VALUES
    ('EUR', 'Euro', '€', 0.01),
    ('HRK', 'Croatian kuna', 'kn', 0.05),
    ('USD', 'US dollar', '$', 0.01);

-- Credit ratings

CREATE TABLE CreditRatings (
    CreditRating TEXT, Description TEXT, ReviewCreditRatingAfter INTEGER,
    PRIMARY KEY (CreditRating));
CREATE TABLE CreditRatings_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    CreditRating TEXT, Description TEXT, ReviewCreditRatingAfter INTEGER);
CREATE INDEX CreditRatings_audit_time ON CreditRatings_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktcmcsCreditRatings.CreditRatingsManager', 'List', 'CreditRatings', 'CreditRating');
INSERT INTO erp_trails VALUES
    ('Q71vZelktcmcsCreditRatings.CreditRatingsManager', 'Q71vZelktcmcsCreditRatings.CreditRatings',
     'CreditRatings_audit');
INSERT INTO erp_fields SELECT 'CreditRatings_audit', * FROM (VALUES
    ('crat', 'CreditRating'), ('dsca', 'Description'), ('revp', 'ReviewCreditRatingAfter'));
INSERT INTO CreditRatings VALUES
    ('A', 'Excellent', 365),
    ('B', 'Good', 180),
    ('X', 'Unrated', 30);

-- Conversion factors

CREATE TABLE ConversionFactors (
    Item TEXT, ItemGroup TEXT, BaseUnit TEXT, Unit TEXT, ConversionFactor REAL, Raise10ToThePower INTEGER,
    PRIMARY KEY (Item, ItemGroup, BaseUnit, Unit));
CREATE TABLE ConversionFactors_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    Item TEXT, ItemGroup TEXT, BaseUnit TEXT, Unit TEXT, ConversionFactor REAL, Raise10ToThePower INTEGER);
CREATE INDEX ConversionFactors_audit_time ON ConversionFactors_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktcibdConversionFactors.ConversionFactorsManager', 'List', 'ConversionFactors',
     'Item,ItemGroup,BaseUnit,Unit');
INSERT INTO erp_trails VALUES
    ('Q71vZelktcibdConversionFactors.ConversionFactorsManager',
     'Q71vZelktcibdConversionFactors.ConversionFactors', 'ConversionFactors_audit');
INSERT INTO erp_fields SELECT 'ConversionFactors_audit', * FROM (VALUES
    ('item', 'Item'), ('citg', 'ItemGroup'), ('basu', 'BaseUnit'), ('unit', 'Unit'),
    ('conv', 'ConversionFactor'), ('rpow', 'Raise10ToThePower'));
-- A factor without an item holds for its item group; one without either holds for everything.
INSERT INTO ConversionFactors VALUES
    (NULL, 'MECH', 'pcs', 'box', 1.2, 1),
    ('', '', 'm', 'km', 1, 3),
    ('DOOR-MOTOR', 'ELEC', 'pcs', 'box', 4, 0);

-- Warehouses

CREATE TABLE Warehouses (
    Warehouse TEXT, Description TEXT, AddressCode TEXT, AddressDescription TEXT,
    PRIMARY KEY (Warehouse));
CREATE TABLE Warehouses_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    Warehouse TEXT, Description TEXT, AddressCode TEXT, AddressDescription TEXT);
CREATE INDEX Warehouses_audit_time ON Warehouses_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktcmcsWarehouses.WarehousesManager', 'List', 'Warehouses', 'Warehouse');
INSERT INTO erp_trails VALUES
    ('Q71vZelktcmcsWarehouses.WarehousesManager', 'Q71vZelktcmcsWarehouses.Warehouses', 'Warehouses_audit');
INSERT INTO erp_fields SELECT 'Warehouses_audit', * FROM (VALUES
    ('cwar', 'Warehouse'), ('dsca', 'Description'), ('cadr', 'AddressCode'));
INSERT INTO Warehouses VALUES
    ('WH-N', 'North store', 'AD0001', 'Harbour Offices'),
    ('WH-OLD', 'Old depot', 'AD0001', 'Harbour Offices'),
    ('WH-S', 'South store', 'AD0001', 'Harbour Offices');

-- Reasons

CREATE TABLE Reasons (
    Reason TEXT, Description TEXT, ReasonType INTEGER,
    PRIMARY KEY (Reason));
CREATE TABLE Reasons_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    Reason TEXT, Description TEXT, ReasonType INTEGER);
CREATE INDEX Reasons_audit_time ON Reasons_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktcmcsReasons.ReasonsManager', 'List', 'Reasons', 'Reason');
INSERT INTO erp_trails VALUES
    ('Q71vZelktcmcsReasons.ReasonsManager', 'Q71vZelktcmcsReasons.Reasons', 'Reasons_audit');
INSERT INTO erp_fields SELECT 'Reasons_audit', * FROM (VALUES
    ('cdis', 'Reason'), ('dsca', 'Description'), ('rstp', 'ReasonType'));
INSERT INTO Reasons VALUES
    ('ACCESS', 'No access', 80),
    ('DAMAGE', 'Damaged in transit', 10),
    ('PARTS', 'Waiting for parts', 81);

-- Units

CREATE TABLE Units (
    Unit TEXT, Description TEXT, PhysicalQuantity INTEGER,
    PRIMARY KEY (Unit));
CREATE TABLE Units_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    Unit TEXT, Description TEXT, PhysicalQuantity INTEGER);
CREATE INDEX Units_audit_time ON Units_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('WexmarUnits.UnitsManager', 'List', 'Units', 'Unit');
INSERT INTO erp_trails VALUES
    ('WexmarUnits.UnitsManager', 'WexmarUnits.Units', 'Units_audit');
INSERT INTO erp_fields SELECT 'Units_audit', * FROM (VALUES
    ('cuni', 'Unit'), ('dsca', 'Description'), ('tccu', 'PhysicalQuantity'));
INSERT INTO Units VALUES
    ('ft', 'Foot', 2),
    ('hr', 'Hour', 5),
    ('km', 'Kilometre', 2),
    ('pcs', 'Pieces', 1);

-- Cost components

CREATE TABLE CostComponents (
    CostComponent TEXT, Description TEXT, CostType INTEGER,
    PRIMARY KEY (CostComponent));
CREATE TABLE CostComponents_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    CostComponent TEXT, Description TEXT, CostType INTEGER);
CREATE INDEX CostComponents_audit_time ON CostComponents_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('WexmarCostComponents.CostComponentsManager', 'List', 'CostComponents', 'CostComponent');
INSERT INTO erp_trails VALUES
    ('WexmarCostComponents.CostComponentsManager', 'WexmarCostComponents.CostComponents',
     'CostComponents_audit');
INSERT INTO erp_fields SELECT 'CostComponents_audit', * FROM (VALUES
    ('cpcp', 'CostComponent'), ('dsca', 'Description'), ('cref', 'CostType'));
INSERT INTO CostComponents VALUES
    ('LABOR', 'Labor', 2),
    ('SUNDRY', 'Sundries', 6),
    ('TRAVEL', 'Travel', 4);

-- Addresses

CREATE TABLE Addresses (
    AddressCode TEXT, Name TEXT, Name2 TEXT, Address TEXT, Address2 TEXT, HouseNumber TEXT, POBoxNumber TEXT,
    City TEXT, City2 TEXT, ZIPCodePostalCode TEXT, Telephone TEXT, Telex TEXT, Fax TEXT, Country TEXT,
    StateProvince TEXT,
    PRIMARY KEY (AddressCode));
CREATE TABLE Addresses_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    AddressCode TEXT, Name TEXT, Name2 TEXT, Address TEXT, Address2 TEXT, HouseNumber TEXT, POBoxNumber TEXT,
    City TEXT, City2 TEXT, ZIPCodePostalCode TEXT, Telephone TEXT, Telex TEXT, Fax TEXT, Country TEXT,
    StateProvince TEXT);
CREATE INDEX Addresses_audit_time ON Addresses_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('WexmarAddresses.AddressesManager', 'List', 'Addresses', 'AddressCode');
INSERT INTO erp_trails VALUES
    ('WexmarAddresses.AddressesManager', 'WexmarAddresses.Addresses', 'Addresses_audit');
INSERT INTO erp_fields SELECT 'Addresses_audit', * FROM (VALUES
    ('cadr', 'AddressCode'), ('nama', 'Name'), ('namb', 'Name2'), ('namc', 'Address'), ('namd', 'Address2'),
    ('hono', 'HouseNumber'), ('pobn', 'POBoxNumber'), ('name', 'City'), ('namf', 'City2'),
    ('pstc', 'ZIPCodePostalCode'), ('telp', 'Telephone'), ('telx', 'Telex'), ('tefx', 'Fax'),
    ('ccty', 'Country'), ('cste', 'StateProvince'));
INSERT INTO Addresses VALUES
    ('AD0001', 'Harbour Offices', 'Tower B', 'Quay Road', 'Gate 2', '12a', '340', 'Northport', 'Docklands',
     '1011 AB', '555-0201', '77120', '555-0202', 'NL', 'NH'),
    ('AD0002', 'St Anne''s Hospital', NULL, 'Park Lane', NULL, '5', NULL, 'Southam', NULL, '5611 CD',
     '555-0211', NULL, NULL, 'NL', 'NB'),
    ('AD0003', 'Old Mill Hotel', NULL, 'Mill Street', NULL, '1', NULL, 'Southam', NULL, '5612 EF', NULL, NULL,
     NULL, 'NL', 'NB');

-- Contacts

CREATE TABLE Contacts (
    ContactCode TEXT, Title TEXT, Initials TEXT, BeforeSurname TEXT, Surname TEXT, Suffix TEXT,
    FirstName TEXT, Telephone TEXT, DirectDial TEXT, Fax TEXT, Language TEXT, EMail TEXT,
    PRIMARY KEY (ContactCode));
CREATE TABLE Contacts_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    ContactCode TEXT, Title TEXT, Initials TEXT, BeforeSurname TEXT, Surname TEXT, Suffix TEXT,
    FirstName TEXT, Telephone TEXT, DirectDial TEXT, Fax TEXT, Language TEXT, EMail TEXT);
CREATE INDEX Contacts_audit_time ON Contacts_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('WexmarContacts.ContactsManager', 'List', 'Contacts', 'ContactCode');
INSERT INTO erp_trails VALUES
    ('WexmarContacts.ContactsManager', 'WexmarContacts.Contacts', 'Contacts_audit');
INSERT INTO erp_fields SELECT 'Contacts_audit', * FROM (VALUES
    ('ccnt', 'ContactCode'), ('ctit', 'Title'), ('init', 'Initials'), ('inse', 'BeforeSurname'),
    ('surn', 'Surname'), ('post', 'Suffix'), ('chrn', 'FirstName'), ('telp', 'Telephone'),
    ('teld', 'DirectDial'), ('tefx', 'Fax'), ('clan', 'Language'), ('info', 'EMail'));
INSERT INTO Contacts VALUES
    ('CT0001', 'Mr', 'P.J.', 'van', 'Dijk', 'Jr', 'Piet', '555-0301', '555-0302', '555-0303', 'NL',
     'piet@harbour.example'),
    ('CT0002', 'Dr', 'Z.', NULL, 'Marsh', NULL, 'Zoë', '555-0311', NULL, NULL, 'EN', 'zoe@annes.example'),
    ('O''HARA', 'Ms', 'K.', NULL, 'O''Hara', NULL, 'Kate', '555-0321', NULL, NULL, 'EN', NULL);

-- Discount schedule codes

CREATE TABLE DiscountScheduleCodes (
    Origin INTEGER, DiscountSchedule TEXT, Description TEXT, ScheduleType INTEGER, QuantityUnits TEXT,
    PRIMARY KEY (Origin, DiscountSchedule));
CREATE TABLE DiscountScheduleCodes_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    Origin INTEGER, DiscountSchedule TEXT, Description TEXT, ScheduleType INTEGER, QuantityUnits TEXT);
CREATE INDEX DiscountScheduleCodes_audit_time ON DiscountScheduleCodes_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktdpcgDiscountScheduleCodes.DiscountScheduleCodesManager', 'List', 'DiscountScheduleCodes',
     'Origin,DiscountSchedule');
INSERT INTO erp_trails VALUES
    ('Q71vZelktdpcgDiscountScheduleCodes.DiscountScheduleCodesManager',
     'Q71vZelktdpcgDiscountScheduleCodes.DiscountScheduleCodes', 'DiscountScheduleCodes_audit');
INSERT INTO erp_fields SELECT 'DiscountScheduleCodes_audit', * FROM (VALUES
    ('dsor', 'Origin'), ('dssc', 'DiscountSchedule'), ('dsca', 'Description'), ('scty', 'ScheduleType'),
    ('qtun', 'QuantityUnits'));
-- Only origin 1 is copied.
INSERT INTO DiscountScheduleCodes VALUES
    (1, 'SPRING', 'Spring offer', 3, 'hr'),
    (1, 'VOLUME', 'Volume discount', 2, 'pcs'),
    (2, 'BUY', 'Supplier rebate', 2, 'pcs');

-- Discount schedules

CREATE TABLE DiscountSchedules (
    Origin INTEGER, DiscountScheduleCode TEXT, Currency TEXT, BreakQuantityValue REAL,
    DiscountPercentage REAL, DiscountAmount REAL, DiscountCode TEXT, StopDiscounting INTEGER,
    EffectiveDate DATETIME, Expirationdate DATETIME, DiscountMethod INTEGER,
    PRIMARY KEY (Origin, DiscountScheduleCode, Currency, BreakQuantityValue));
CREATE TABLE DiscountSchedules_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    Origin INTEGER, DiscountScheduleCode TEXT, Currency TEXT, BreakQuantityValue REAL,
    DiscountPercentage REAL, DiscountAmount REAL, DiscountCode TEXT, StopDiscounting INTEGER,
    EffectiveDate DATETIME, Expirationdate DATETIME, DiscountMethod INTEGER);
CREATE INDEX DiscountSchedules_audit_time ON DiscountSchedules_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktdpcgDiscountSchedules.DiscountSchedulesManager', 'List', 'DiscountSchedules',
     'Origin,DiscountScheduleCode,Currency,BreakQuantityValue');
INSERT INTO erp_trails VALUES
    ('Q71vZelktdpcgDiscountSchedules.DiscountSchedulesManager',
     'Q71vZelktdpcgDiscountSchedules.DiscountSchedules', 'DiscountSchedules_audit');
INSERT INTO erp_fields SELECT 'DiscountSchedules_audit', * FROM (VALUES
    ('dsor', 'Origin'), ('dssc', 'DiscountScheduleCode'), ('curn', 'Currency'),
    ('bval', 'BreakQuantityValue'), ('dscp', 'DiscountPercentage'), ('damt', 'DiscountAmount'),
    ('dscc', 'DiscountCode'), ('stds', 'StopDiscounting'), ('efdt', 'EffectiveDate'),
    ('exdt', 'Expirationdate'), ('dsmt', 'DiscountMethod'));
-- Only origin 1 is copied.
INSERT INTO DiscountSchedules VALUES
    (1, 'VOLUME', 'EUR', 10.5, 3, 15, 'QTY', 2, '2024-01-01 00:00:00', NULL, 1),
    (1, 'VOLUME', 'EUR', 50.25, 7.5, 40, 'QTY', 1, '2024-01-01 00:00:00', '2030-12-31 23:00:00', 2),
    (2, 'BUY', 'EUR', 100, 4, 25, 'REB', 2, '2024-01-01 00:00:00', NULL, 1);

-- Matrix definitions

CREATE TABLE MatrixDefinitions (
    MatrixType INTEGER, MatrixDefinition TEXT, Description TEXT, SalesLineMatrixSegments_0 INTEGER,
    SalesLineMatrixSegments_1 INTEGER, SalesLineMatrixSegments_2 INTEGER, SalesLineMatrixSegments_3 INTEGER,
    SalesLineMatrixSegments_4 INTEGER, SalesLineMatrixSegments_5 INTEGER,
    PRIMARY KEY (MatrixType, MatrixDefinition));
CREATE TABLE MatrixDefinitions_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    MatrixType INTEGER, MatrixDefinition TEXT, Description TEXT, SalesLineMatrixSegments_0 INTEGER,
    SalesLineMatrixSegments_1 INTEGER, SalesLineMatrixSegments_2 INTEGER, SalesLineMatrixSegments_3 INTEGER,
    SalesLineMatrixSegments_4 INTEGER, SalesLineMatrixSegments_5 INTEGER);
CREATE INDEX MatrixDefinitions_audit_time ON MatrixDefinitions_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktdpcgMatrixDefinitions.MatrixDefinitionsManager', 'List', 'MatrixDefinitions',
     'MatrixType,MatrixDefinition');
INSERT INTO erp_trails VALUES
    ('Q71vZelktdpcgMatrixDefinitions.MatrixDefinitionsManager',
     'Q71vZelktdpcgMatrixDefinitions.MatrixDefinitions', 'MatrixDefinitions_audit');
INSERT INTO erp_fields SELECT 'MatrixDefinitions_audit', * FROM (VALUES
    ('maty', 'MatrixType'), ('made', 'MatrixDefinition'), ('dsca', 'Description'),
    ('slms', 'SalesLineMatrixSegments_0'), ('slms', 'SalesLineMatrixSegments_1'),
    ('slms', 'SalesLineMatrixSegments_2'), ('slms', 'SalesLineMatrixSegments_3'),
    ('slms', 'SalesLineMatrixSegments_4'), ('slms', 'SalesLineMatrixSegments_5'));
-- Only matrix types 1 and 2 are copied.
INSERT INTO MatrixDefinitions VALUES
    (1, 'ITEM', 'Price by item', 11, 12, 13, 14, 15, 16),
    (2, 'ITEM', 'Discount by item', 21, 22, 23, 24, 25, 26),
    (3, 'BUY', 'Purchase price', 31, 32, 33, 34, 35, 36);

-- Matrix sequences

CREATE TABLE MatrixSequences (
    MatrixType INTEGER, MatrixLevel INTEGER, MatrixSequence INTEGER, EffectiveDate DATETIME,
    Expirationdate DATETIME, MatrixDefinition TEXT,
    PRIMARY KEY (MatrixType, MatrixLevel, MatrixSequence, EffectiveDate));
CREATE TABLE MatrixSequences_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    MatrixType INTEGER, MatrixLevel INTEGER, MatrixSequence INTEGER, EffectiveDate DATETIME,
    Expirationdate DATETIME, MatrixDefinition TEXT);
CREATE INDEX MatrixSequences_audit_time ON MatrixSequences_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktdpcgMatrixSequences.MatrixSequencesManager', 'List', 'MatrixSequences',
     'MatrixType,MatrixLevel,MatrixSequence,EffectiveDate');
INSERT INTO erp_trails VALUES
    ('Q71vZelktdpcgMatrixSequences.MatrixSequencesManager', 'Q71vZelktdpcgMatrixSequences.MatrixSequences',
     'MatrixSequences_audit');
INSERT INTO erp_fields SELECT 'MatrixSequences_audit', * FROM (VALUES
    ('maty', 'MatrixType'), ('malv', 'MatrixLevel'), ('mase', 'MatrixSequence'), ('efdt', 'EffectiveDate'),
    ('exdt', 'Expirationdate'), ('made', 'MatrixDefinition'));
-- Only levels 1 to 6 are copied.
INSERT INTO MatrixSequences VALUES
    (1, 2, 10, '2023-01-01 00:00:00', '2024-06-30 21:59:59', 'ITEM'),
    (1, 2, 10, '2024-06-30 22:00:00', NULL, 'ITEM'),
    (2, 3, 20, NULL, NULL, 'ITEM'),
    (2, 7, 30, '2024-01-01 00:00:00', NULL, 'ITEM');

-- Price books

CREATE TABLE PriceBooks (
    Origin INTEGER, PriceBook TEXT, Item TEXT, Currency TEXT, MinimumQuantity REAL, EffectiveDate DATETIME,
    QuotationsOnly INTEGER, PriceType INTEGER, QuantityUnits TEXT, Expirationdate DATETIME, BasePrice REAL,
    PriceUnit TEXT, DiscountSchedule TEXT,
    PRIMARY KEY (Origin, PriceBook, Item, Currency, MinimumQuantity, EffectiveDate, QuotationsOnly, PriceType));
CREATE TABLE PriceBooks_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    Origin INTEGER, PriceBook TEXT, Item TEXT, Currency TEXT, MinimumQuantity REAL, EffectiveDate DATETIME,
    QuotationsOnly INTEGER, PriceType INTEGER, QuantityUnits TEXT, Expirationdate DATETIME, BasePrice REAL,
    PriceUnit TEXT, DiscountSchedule TEXT);
CREATE INDEX PriceBooks_audit_time ON PriceBooks_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktdpcgPriceBooks.PriceBooksManager', 'List', 'PriceBooks',
     'Origin,PriceBook,Item,Currency,MinimumQuantity,EffectiveDate,QuotationsOnly,PriceType');
INSERT INTO erp_trails VALUES
    ('Q71vZelktdpcgPriceBooks.PriceBooksManager', 'Q71vZelktdpcgPriceBooks.PriceBooks', 'PriceBooks_audit');
INSERT INTO erp_fields SELECT 'PriceBooks_audit', * FROM (VALUES
    ('pbor', 'Origin'), ('prbk', 'PriceBook'), ('item', 'Item'), ('curn', 'Currency'),
    ('miqt', 'MinimumQuantity'), ('efdt', 'EffectiveDate'), ('quon', 'QuotationsOnly'));
-- Lines for quotations only (QuotationsOnly 1) are not copied.
INSERT INTO PriceBooks VALUES
    (1, 'SALES', 'DOOR-MOTOR', 'EUR', 1, NULL, 2, 1, 'pcs', NULL, 640, 'pcs', NULL),
    (1, 'SALES', 'ROPE-8MM', 'EUR', 2.5, '2024-06-30 22:00:00', 2, 1, 'm', '2030-12-31 23:00:00', 4200, 'km',
     'VOLUME'),
    (1, 'SERV', 'DOOR-MOTOR', 'USD', 1, '2024-01-01 00:00:00', 2, 2, 'pcs', NULL, 710, 'pcs', NULL),
    (1, 'SERV', 'ROPE-8MM', 'EUR', 0.5, '2023-01-01 00:00:00', 2, 2, 'm', NULL, 4.6, 'm', NULL),
    (1, 'TENDER', 'DOOR-MOTOR', 'EUR', 5, '2024-01-01 00:00:00', 1, 1, 'pcs', NULL, 590, 'pcs', NULL);

-- Price and discount matrices

CREATE TABLE PriceDiscountMatrices (
    MatrixType INTEGER, MatrixLevel INTEGER, MatrixDefinition TEXT, Sequence INTEGER, GenericKey TEXT,
    EffectiveDate DATETIME, Expirationdate DATETIME, PriceBook TEXT, PriceFactor REAL, DiscountType INTEGER,
    DiscountPercentage REAL, DiscountAmount REAL, DiscountSchedule TEXT, DiscountMethod INTEGER,
    StopDiscounting INTEGER, Item TEXT, ProductType TEXT, ProductLine TEXT, ProductClass TEXT,
    Manufacturer TEXT, PriceGroup TEXT, ItemGroup TEXT, PriceCalculationOrigin INTEGER, InvoiceToPartner TEXT,
    SoldToPartner TEXT, SalesOffice TEXT, SalesOrderOrigin INTEGER, PriceList TEXT, PaymentMethod TEXT,
    TermsOfDelivery TEXT, SOBusinessPartnerForPricing TEXT, Area TEXT, SoldToType TEXT, Currency TEXT,
    PRIMARY KEY (MatrixType, MatrixLevel, MatrixDefinition, Sequence));
CREATE TABLE PriceDiscountMatrices_audit (
    audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT,
    MatrixType INTEGER, MatrixLevel INTEGER, MatrixDefinition TEXT, Sequence INTEGER, GenericKey TEXT,
    EffectiveDate DATETIME, Expirationdate DATETIME, PriceBook TEXT, PriceFactor REAL, DiscountType INTEGER,
    DiscountPercentage REAL, DiscountAmount REAL, DiscountSchedule TEXT, DiscountMethod INTEGER,
    StopDiscounting INTEGER, Item TEXT, ProductType TEXT, ProductLine TEXT, ProductClass TEXT,
    Manufacturer TEXT, PriceGroup TEXT, ItemGroup TEXT, PriceCalculationOrigin INTEGER, InvoiceToPartner TEXT,
    SoldToPartner TEXT, SalesOffice TEXT, SalesOrderOrigin INTEGER, PriceList TEXT, PaymentMethod TEXT,
    TermsOfDelivery TEXT, SOBusinessPartnerForPricing TEXT, Area TEXT, SoldToType TEXT, Currency TEXT);
CREATE INDEX PriceDiscountMatrices_audit_time ON PriceDiscountMatrices_audit (audit_time);
INSERT INTO erp_calls VALUES
    ('Q71vZelktdpcgPriceDiscountMatrices.PriceDiscountMatricesManager', 'List', 'PriceDiscountMatrices',
     'MatrixType,MatrixLevel,MatrixDefinition,Sequence');
INSERT INTO erp_trails VALUES
    ('Q71vZelktdpcgPriceDiscountMatrices.PriceDiscountMatricesManager',
     'Q71vZelktdpcgPriceDiscountMatrices.PriceDiscountMatrices', 'PriceDiscountMatrices_audit');
INSERT INTO erp_fields SELECT 'PriceDiscountMatrices_audit', * FROM (VALUES
    ('maty', 'MatrixType'), ('malv', 'MatrixLevel'), ('made', 'MatrixDefinition'), ('prse', 'Sequence'),
    ('gnky', 'GenericKey'), ('efdt', 'EffectiveDate'), ('exdt', 'Expirationdate'), ('prbk', 'PriceBook'),
    ('prfc', 'PriceFactor'), ('dsty', 'DiscountType'), ('dspr', 'DiscountPercentage'),
    ('dsam', 'DiscountAmount'), ('dssc', 'DiscountSchedule'), ('dsmt', 'DiscountMethod'),
    ('stds', 'StopDiscounting'), ('item', 'Item'), ('prty', 'ProductType'), ('prli', 'ProductLine'),
    ('prcl', 'ProductClass'), ('manu', 'Manufacturer'), ('prgr', 'PriceGroup'), ('itgr', 'ItemGroup'),
    ('pcor', 'PriceCalculationOrigin'), ('itbp', 'InvoiceToPartner'), ('stbp', 'SoldToPartner'),
    ('soof', 'SalesOffice'), ('soor', 'SalesOrderOrigin'), ('prls', 'PriceList'), ('pame', 'PaymentMethod'),
    ('trde', 'TermsOfDelivery'), ('bpso', 'SOBusinessPartnerForPricing'), ('area', 'Area'),
    ('stty', 'SoldToType'), ('ccur', 'Currency'));
INSERT INTO PriceDiscountMatrices VALUES
    (1, 2, 'ITEM', 10, 'ROPE/BP0001', '2024-06-30 22:00:00', '2030-12-31 23:00:00', 'SALES', 0.95, 3, 2.5, 12,
     'VOLUME', 4, 5, 'ROPE-8MM', 'PART', 'HOIST', 'WIRE', 'MF01', 'PG1', 'MECH', 6, 'BP0002', 'BP0001',
     'NORTH', 7, 'PL1', 'BNK', 'DAP', 'BP0004', 'N01', 'KEY', 'EUR'),
    (1, 2, 'ITEM', 20, 'MOTOR', NULL, NULL, 'SERV', 1.1, NULL, NULL, NULL, NULL, NULL, NULL, 'DOOR-MOTOR',
     NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
     'USD');

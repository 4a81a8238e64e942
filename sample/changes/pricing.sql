-- Discount schedule codes

INSERT INTO DiscountScheduleCodes VALUES (1, 'LOYAL', 'Loyalty discount', 3, 'hr');
INSERT INTO DiscountScheduleCodes_audit SELECT NULL, datetime(), 'I', *
    FROM DiscountScheduleCodes WHERE DiscountSchedule = 'LOYAL';
UPDATE DiscountScheduleCodes SET Description = 'Orders > 10 pieces' WHERE DiscountSchedule = 'VOLUME';
INSERT INTO DiscountScheduleCodes_audit SELECT NULL, datetime(), 'U', *
    FROM DiscountScheduleCodes WHERE DiscountSchedule = 'VOLUME';
INSERT INTO DiscountScheduleCodes_audit SELECT NULL, datetime(), 'D', *
    FROM DiscountScheduleCodes WHERE DiscountSchedule = 'SPRING';
DELETE FROM DiscountScheduleCodes WHERE DiscountSchedule = 'SPRING';
-- Not of origin 1, so not copied.
UPDATE DiscountScheduleCodes SET ScheduleType = 3 WHERE DiscountSchedule = 'BUY';
INSERT INTO DiscountScheduleCodes_audit SELECT NULL, datetime(), 'U', *
    FROM DiscountScheduleCodes WHERE DiscountSchedule = 'BUY';

-- Discount schedules

INSERT INTO DiscountSchedules VALUES
    (1, 'VOLUME', 'USD', 10.5, 2.5, 18, 'QTY', 1, '2025-03-01 00:00:00', NULL, 2);
INSERT INTO DiscountSchedules_audit SELECT NULL, datetime(), 'I', *
    FROM DiscountSchedules WHERE Currency = 'USD';
UPDATE DiscountSchedules SET DiscountPercentage = 3.75 WHERE Currency = 'EUR' AND BreakQuantityValue = 10.5;
INSERT INTO DiscountSchedules_audit SELECT NULL, datetime(), 'U', *
    FROM DiscountSchedules WHERE Currency = 'EUR' AND BreakQuantityValue = 10.5;
INSERT INTO DiscountSchedules_audit SELECT NULL, datetime(), 'D', *
    FROM DiscountSchedules WHERE BreakQuantityValue = 50.25;
DELETE FROM DiscountSchedules WHERE BreakQuantityValue = 50.25;

-- Matrix definitions

INSERT INTO MatrixDefinitions VALUES (2, 'CUST', 'Discount by customer', 3, 4, 5, 6, 7, 8);
INSERT INTO MatrixDefinitions_audit SELECT NULL, datetime(), 'I', *
    FROM MatrixDefinitions WHERE MatrixDefinition = 'CUST';
UPDATE MatrixDefinitions SET SalesLineMatrixSegments_5 = 19 WHERE MatrixType = 1;
INSERT INTO MatrixDefinitions_audit SELECT NULL, datetime(), 'U', *
    FROM MatrixDefinitions WHERE MatrixType = 1;
INSERT INTO MatrixDefinitions_audit SELECT NULL, datetime(), 'D', *
    FROM MatrixDefinitions WHERE MatrixType = 2 AND MatrixDefinition = 'ITEM';
DELETE FROM MatrixDefinitions WHERE MatrixType = 2 AND MatrixDefinition = 'ITEM';

-- Matrix sequences

INSERT INTO MatrixSequences VALUES (2, 1, 40, '2025-07-01 06:30:00', NULL, 'CUST');
INSERT INTO MatrixSequences_audit SELECT NULL, datetime(), 'I', *
    FROM MatrixSequences WHERE MatrixSequence = 40;
UPDATE MatrixSequences SET Expirationdate = '2030-12-31 23:00:00', MatrixDefinition = 'CUST'
    WHERE EffectiveDate IS NULL;
INSERT INTO MatrixSequences_audit SELECT NULL, datetime(), 'U', *
    FROM MatrixSequences WHERE EffectiveDate IS NULL;
INSERT INTO MatrixSequences_audit SELECT NULL, datetime(), 'D', *
    FROM MatrixSequences WHERE EffectiveDate = '2023-01-01 00:00:00';
DELETE FROM MatrixSequences WHERE EffectiveDate = '2023-01-01 00:00:00';

-- Price books

INSERT INTO PriceBooks VALUES
    (1, 'SERV', 'ROPE-8MM', 'EUR', 100, '2025-07-01 06:30:00', 2, 2, 'm', '2031-03-15 12:00:00', 3950.5, 'km',
     'VOLUME');
INSERT INTO PriceBooks_audit SELECT NULL, datetime(), 'I', * FROM PriceBooks WHERE MinimumQuantity = 100;
UPDATE PriceBooks SET BasePrice = 655.25 WHERE EffectiveDate IS NULL;
INSERT INTO PriceBooks_audit SELECT NULL, datetime(), 'U', * FROM PriceBooks WHERE EffectiveDate IS NULL;
-- Changed and then deleted, so it can no longer be listed when the change is copied.
UPDATE PriceBooks SET BasePrice = 4.8 WHERE MinimumQuantity = 0.5;
INSERT INTO PriceBooks_audit SELECT NULL, datetime(), 'U', * FROM PriceBooks WHERE MinimumQuantity = 0.5;
INSERT INTO PriceBooks_audit SELECT NULL, datetime(), 'D', * FROM PriceBooks WHERE MinimumQuantity = 0.5;
DELETE FROM PriceBooks WHERE MinimumQuantity = 0.5;
-- A line for quotations only leaves the local table; one that was never there leaves no trace.
UPDATE PriceBooks SET QuotationsOnly = 1 WHERE Currency = 'USD';
INSERT INTO PriceBooks_audit SELECT NULL, datetime(), 'U', * FROM PriceBooks WHERE Currency = 'USD';
UPDATE PriceBooks SET BasePrice = 575 WHERE PriceBook = 'TENDER';
INSERT INTO PriceBooks_audit SELECT NULL, datetime(), 'U', * FROM PriceBooks WHERE PriceBook = 'TENDER';

-- Price and discount matrices

INSERT INTO PriceDiscountMatrices VALUES
    (2, 1, 'CUST', 30, 'BP0002', '2025-07-01 06:30:00', NULL, NULL, NULL, 3, 5, NULL, NULL, 1, 2, NULL, NULL,
     NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'BP0002', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'EUR');
INSERT INTO PriceDiscountMatrices_audit SELECT NULL, datetime(), 'I', *
    FROM PriceDiscountMatrices WHERE Sequence = 30;
UPDATE PriceDiscountMatrices SET PriceFactor = 0.9 WHERE Sequence = 10;
INSERT INTO PriceDiscountMatrices_audit SELECT NULL, datetime(), 'U', *
    FROM PriceDiscountMatrices WHERE Sequence = 10;
INSERT INTO PriceDiscountMatrices_audit SELECT NULL, datetime(), 'D', *
    FROM PriceDiscountMatrices WHERE Sequence = 20;
DELETE FROM PriceDiscountMatrices WHERE Sequence = 20;

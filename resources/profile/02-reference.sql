-- Colour sets, ink types, inks, media, dot types, halftones, pass templates and special ink
-- sets shared by all models.

INSERT INTO Colorset (ColorsetCode, ColorsetName) VALUES
    (1, 'CMYK'),
    (2, 'CMYKLcLm'),
    (3, 'CMYKOrGr'),
    (7, 'White'),
    (8, 'CMYKLcLmLyLk');

INSERT INTO InkType (InkTypeCode, InkTypeName) VALUES
    (1, 'Reactive'),
    (3, 'Disperse'),
    (4, 'Textile Pigment'),
    (5, 'Pigment'),
    (9, 'UV'),
    (10, 'Sublimation'),
    (12, 'Solvent'),
    (16, 'Discharge'),
    (17, 'Eco Solvent'),
    (20, 'White');

INSERT INTO InkColor (InkColorCode, InkColorName, InkColorInfo) VALUES
    (1, 'Cyan', 0),
    (2, 'Magenta', 0),
    (3, 'Yellow', 0),
    (4, 'Black', 0),
    (5, 'Light Cyan', 1),
    (6, 'Light Magenta', 1),
    (7, 'Orange', 0),
    (8, 'Green', 0),
    (15, 'White', 0),
    (16, 'Light Yellow', 1),
    (17, 'Light Black', 1),
    (132, 'Discharge', 0),
    (136, 'Clear', 0),
    (137, 'Clear 2', 0);

INSERT INTO ColorsetInk (ColorsetCode, Position, InkColorCode) VALUES
    (1, 0, 1), (1, 1, 2), (1, 2, 3), (1, 3, 4),
    (2, 0, 1), (2, 1, 2), (2, 2, 3), (2, 3, 4), (2, 4, 5), (2, 5, 6),
    (3, 0, 1), (3, 1, 2), (3, 2, 3), (3, 3, 4), (3, 4, 7), (3, 5, 8),
    (7, 0, 15),
    (8, 0, 1), (8, 1, 2), (8, 2, 3), (8, 3, 4), (8, 4, 5), (8, 5, 6), (8, 6, 16), (8, 7, 17);

INSERT INTO Media (MediaCode, MediaName) VALUES
    (1, 'Glossy Vinyl'),
    (2, 'Matte Vinyl'),
    (3, 'Banner'),
    (4, 'Backlit Film'),
    (5, 'Canvas'),
    (6, 'Cotton'),
    (7, 'Polyester'),
    (8, 'Silk'),
    (9, 'Transfer Paper'),
    (10, 'Dark Cotton'),
    (11, 'Acrylic'),
    (12, 'Aluminium Composite'),
    (13, 'Rigid PVC'),
    (14, 'Wood'),
    (15, 'Glass');

INSERT INTO DotType (DotTypeCode, DotTypeName) VALUES
    (1, 'ND'),
    (2, 'VD');

-- Halftone codes: 0 dither, 1 fast dither, 10 error diffusion, 20 AM screening, 30 illustration.
INSERT INTO HalfToneGroup (HalfToneGroupCode, HalfToneGroupName) VALUES
    (1, 'Standard'),
    (2, 'Fine'),
    (3, 'Textile'),
    (4, 'Illustration');

INSERT INTO HalfTone (HalfToneGroupCode, Position, HalfToneCode, HalfToneName) VALUES
    (1, 0, 10, 'Error Diffusion'), (1, 1, 0, 'Dither'), (1, 2, 1, 'Fast Dither'),
    (2, 0, 10, 'Error Diffusion'), (2, 1, 20, 'AM Screening'),
    (3, 0, 1, 'Fast Dither'), (3, 1, 10, 'Error Diffusion'),
    (4, 0, 30, 'Illustration'), (4, 1, 10, 'Error Diffusion'), (4, 2, 20, 'AM Screening');

-- 1 roll, one dot size; 2 roll, three dot sizes; 3 textile; 4 flatbed.
INSERT INTO PassTemplate (PassTemplate, Position, Pass, HighSpeed, SelectMaskPattern) VALUES
    (1, 0, 2, 0, 1), (1, 1, 4, 2, 1), (1, 2, 8, 2, 3), (1, 3, 16, 0, 3),
    (2, 0, 4, 2, 3), (2, 1, 8, 2, 3), (2, 2, 16, 1, 3), (2, 3, 32, 0, 2),
    (3, 0, 1, 1, 1), (3, 1, 2, 2, 1), (3, 2, 4, 2, 1), (3, 3, 8, 0, 1),
    (4, 0, 4, 0, 1), (4, 1, 8, 0, 1), (4, 2, 12, 0, 2);

-- White is ink 15, the clear inks 136 and 137.
INSERT INTO SpecialInkset (SpecialSetCode, SpecialSetName) VALUES
    (1, 'White'),
    (2, 'White Clear'),
    (3, 'Clear'),
    (4, 'Clear Double');

INSERT INTO SpecialInksetInk (SpecialSetCode, Position, InkColorCode) VALUES
    (1, 0, 15),
    (2, 0, 15), (2, 1, 136),
    (3, 0, 136),
    (4, 0, 136), (4, 1, 137);

-- Curve shapes: 1 straight, 2 and 3 gamma 0.9 and 1.1, 4, 5 and 7 limited to 90, 80 and 70
-- percent, 6 gamma 1.2.
WITH RECURSIVE x(pos) AS (SELECT 0 UNION ALL SELECT pos + 1 FROM x WHERE pos < 255),
     shape(code, gamma, lim) AS (VALUES (1, 1.0, 1.0), (2, 0.9, 1.0), (3, 1.1, 1.0), (4, 1.0, 0.9),
                                        (5, 1.0, 0.8), (6, 1.2, 1.0), (7, 1.0, 0.7))
INSERT INTO CurveShape (ShapeCode, Pos, Value)
SELECT code, pos, CAST(round(255.0 * pow(pos / 255.0, gamma) * lim) AS INTEGER) FROM shape, x;

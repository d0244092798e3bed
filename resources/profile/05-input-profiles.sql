-- Input profiles for CMYK and RGB data. The first of each kind is the database's default; the
-- models name their own defaults by file name ("ZorvikCMYK.icm" or "WideZorvikCMYK.icm", and
-- "sRGB.icm").

INSERT INTO InputProfile (InputProfileCode, ColorSpace, InputProfileName, Installed, IsDefault, ProfileInfo, CreateDate, InstallDate) VALUES
    (1, 'CMYK', 'ZorvikCMYK.icm', 1, 1, 'Offset press, coated paper', '2008-01-10 09:00:00', '2013-04-01 09:00:00'),
    (2, 'CMYK', 'WideZorvikCMYK.icm', 1, 0, 'Wide gamut CMYK for solvent and UV inks', '2010-05-01 09:00:00', '2013-04-01 09:00:00'),
    (3, 'CMYK', 'PressCoated.icm', 1, 0, 'Sheet-fed press, coated paper', '2009-03-15 09:00:00', '2013-04-01 09:00:00'),
    (4, 'CMYK', 'PressUncoated.icm', 0, 0, 'Sheet-fed press, uncoated paper', '2009-03-15 09:00:00', NULL),
    (101, 'RGB', 'sRGB.icm', 1, 1, 'Standard RGB', '2008-01-10 09:00:00', '2013-04-01 09:00:00'),
    (102, 'RGB', 'WideGamutRGB.icm', 1, 0, 'Wide gamut RGB for photography', '2008-01-10 09:00:00', '2013-04-01 09:00:00'),
    (103, 'RGB', 'LStarRGB.icm', 1, 0, 'Perceptually even RGB', '2011-07-01 09:00:00', '2013-04-01 09:00:00'),
    (104, 'RGB', 'MonitorRGB.icm', 0, 0, 'Calibrated monitor', '2011-07-01 09:00:00', NULL);

-- RGB files from the free ICC profiles, CMYK files from the ones the PostScript interpreter
-- ships; the build copies them under these names.
INSERT INTO IccSource (Folder, FileName, SourceFile) VALUES
    ('Input', 'ZorvikCMYK.icm', 'default_cmyk.icc'),
    ('Input', 'WideZorvikCMYK.icm', 'ps_cmyk.icc'),
    ('Input', 'PressCoated.icm', 'default_cmyk.icc'),
    ('Input', 'sRGB.icm', 'sRGB.icc'),
    ('Input', 'WideGamutRGB.icm', 'compatibleWithAdobeRGB1998.icc'),
    ('Input', 'LStarRGB.icm', 'LStar-RGB.icc');

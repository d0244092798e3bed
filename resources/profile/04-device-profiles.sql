-- Device profiles of the 32 models: one of format version 2 and one of version 3 per model
-- (the colour method), separation profiles for the two models with separation, a discharge
-- profile for each discharge model, and one profile that is no longer installed. Columns that
-- follow from the model or the version are filled by the rules after the rows.
-- Codes: 1000 + 10 * model number + n for full colour, 5000 + 10 * model number + n for
-- separation. Names: model, media, resolution and version; the name is also the ICC file name.

INSERT INTO DeviceProfile (DeviceProfileCode, ModelCode, ModelSubCode, ModelInnerCode, ProfileKind, Installed, ProfileNo, DeviceProfileName, ColorsetCode, InkTypeCode, MediaCode, ScanResolution, FeedResolution, DotTypeCode, OutputName, MajorVersion, MinorVersion, HalfToneGroupCode, PassTemplate, DefaultPass, DefaultDirection, DefaultHalfToneCode, DefaultHighSpeed, DefaultLayerCount, MaskPattern, Density2Layer, ProfileInfo, UserComment, CreateDate, InstallDate) VALUES
    (1011, '0102', '01', NULL, 'FullColor', 1, 1, 'RS1300_GlossyVinyl_720x720_v2.icc', 1, 12, 1, 720, 720, 1, NULL, 2, 1, 1, 1, 8, 0, 10, 2, -1, 1, 0, 'Outdoor signage, standard quality', '', '2009-06-15 10:00:00', '2013-04-01 09:00:00'),
    (1012, '0102', '01', NULL, 'FullColor', 1, 2, 'RS1300_Banner_720x1440_v3.icc', 1, 12, 3, 720, 1440, 1, '', 3, 0, 2, 1, 16, 1, 20, 2, -1, 1, 0, 'Fine text and photographs', '', '2013-02-20 14:30:00', '2013-04-01 09:00:00'),
    (5011, '0102', '01', NULL, 'Separation', 1, 3, 'RS1300_Sep_GlossyVinyl_720x720_v2.icc', 1, 12, 1, 720, 720, 1, NULL, 2, 0, 1, 1, 8, 0, 10, 0, -1, 1, 0, 'Spot colour separation', '', '2010-03-10 11:00:00', '2013-04-01 09:00:00'),
    (1021, '0103', '01', NULL, 'FullColor', 1, 1, 'RS1600H_GlossyVinyl_720x720_v2.icc', 2, 12, 1, 720, 720, 1, NULL, 2, 1, 1, 1, 8, 0, 10, 2, -1, 1, 0, 'Outdoor signage, standard quality', '', '2009-06-15 10:00:00', '2013-04-01 09:00:00'),
    (1022, '0103', '01', NULL, 'FullColor', 1, 2, 'RS1600H_Banner_720x1440_v3.icc', 2, 12, 3, 720, 1440, 1, 'Production', 3, 0, 2, 1, 16, 1, 20, 2, -1, 1, 0, 'Fine text and photographs', '', '2013-02-20 14:30:00', '2013-04-01 09:00:00'),
    (1023, '0103', '01', NULL, 'FullColor', 0, 3, 'RS1600H_BacklitFilm_360x720_v2.icc', 2, 12, 4, 360, 720, 1, NULL, 2, 0, 1, 1, 4, 0, 0, 0, -1, 1, 0, 'Superseded by the banner profile', '', '2007-11-05 08:45:00', NULL),
    (1031, '0103', '02', NULL, 'FullColor', 1, 1, 'RS2500W_GlossyVinyl_720x720_v2.icc', 2, 12, 1, 720, 720, 1, NULL, 2, 1, 1, 1, 8, 0, 10, 2, -1, 1, 0, 'Outdoor signage, standard quality', '', '2009-06-15 10:00:00', '2013-04-01 09:00:00'),
    (1032, '0103', '02', NULL, 'FullColor', 1, 2, 'RS2500W_Banner_720x1440_v3.icc', 2, 12, 3, 720, 1440, 1, 'Production', 3, 0, 2, 1, 16, 1, 20, 2, -1, 1, 0, 'Fine text and photographs', '', '2013-02-20 14:30:00', '2013-04-01 09:00:00'),
    (1041, '0104', '01', NULL, 'FullColor', 1, 1, 'RP1800_GlossyVinyl_720x720_v2.icc', 2, 5, 1, 720, 720, 1, NULL, 2, 1, 1, 1, 8, 0, 10, 2, -1, 1, 0, 'Outdoor signage, standard quality', '', '2009-06-15 10:00:00', '2013-04-01 09:00:00'),
    (1042, '0104', '01', NULL, 'FullColor', 1, 2, 'RP1800_Banner_720x1440_v3.icc', 2, 5, 3, 720, 1440, 1, 'Production', 3, 0, 2, 1, 16, 1, 20, 2, -1, 1, 0, 'Fine text and photographs', '', '2013-02-20 14:30:00', '2013-04-01 09:00:00'),
    (5041, '0104', '01', NULL, 'Separation', 1, 3, 'RP1800_Sep_GlossyVinyl_720x720_v2.icc', 2, 5, 1, 720, 720, 1, NULL, 2, 0, 1, 1, 8, 0, 10, 0, -1, 1, 0, 'Spot colour separation', '', '2010-03-10 11:00:00', '2013-04-01 09:00:00'),
    (5042, '0104', '01', NULL, 'Separation', 1, 4, 'RP1800_Sep_Canvas_720x1440_v3.icc', 2, 5, 5, 720, 1440, 1, '', 3, 1, 2, 1, 16, 1, 20, 0, -1, 1, 0, 'Spot colour separation, fine', '', '2013-03-01 09:15:00', '2013-04-01 09:00:00'),
    (1051, '0105', '01', NULL, 'FullColor', 1, 1, 'RX2500_GlossyVinyl_720x720_v2.icc', 2, 12, 1, 720, 720, 1, NULL, 2, 1, 1, 1, 8, 0, 10, 2, -1, 1, 0, 'Outdoor signage, standard quality', '', '2009-06-15 10:00:00', '2013-04-01 09:00:00'),
    (1052, '0105', '01', NULL, 'FullColor', 1, 2, 'RX2500_Banner_720x1440_v3.icc', 2, 12, 3, 720, 1440, 2, 'Production', 3, 0, 2, 2, 8, 1, 20, 2, -1, 2, 0, 'Fine text and photographs', '', '2013-02-20 14:30:00', '2013-04-01 09:00:00'),
    (1061, '0105', '02', NULL, 'FullColor', 1, 1, 'RX3300_GlossyVinyl_720x720_v2.icc', 2, 12, 1, 720, 720, 1, NULL, 2, 1, 1, 1, 8, 0, 10, 2, -1, 1, 0, 'Outdoor signage, standard quality', '', '2009-06-15 10:00:00', '2013-04-01 09:00:00'),
    (1062, '0105', '02', NULL, 'FullColor', 1, 2, 'RX3300_Banner_720x1440_v3.icc', 2, 12, 3, 720, 1440, 2, 'Production', 3, 0, 2, 2, 8, 1, 20, 2, -1, 2, 0, 'Fine text and photographs', '', '2013-02-20 14:30:00', '2013-04-01 09:00:00'),
    (1071, '0122', '01', NULL, 'FullColor', 1, 1, 'RE1600_GlossyVinyl_720x720_v2.icc', 1, 12, 1, 720, 720, 1, NULL, 2, 1, 1, 1, 8, 0, 10, 2, -1, 1, 0, 'Outdoor signage, standard quality', '', '2009-06-15 10:00:00', '2013-04-01 09:00:00'),
    (1072, '0122', '01', NULL, 'FullColor', 1, 2, 'RE1600_Banner_720x1440_v3.icc', 1, 12, 3, 720, 1440, 1, '', 3, 0, 2, 1, 16, 1, 20, 2, -1, 1, 0, 'Fine text and photographs', '', '2013-02-20 14:30:00', '2013-04-01 09:00:00'),
    (1081, '0133', '01', NULL, 'FullColor', 1, 1, 'RT1620_GlossyVinyl_720x720_v2.icc', 2, 17, 1, 720, 720, 1, NULL, 2, 1, 1, 1, 8, 0, 10, 2, -1, 1, 0, 'Outdoor signage, standard quality', '', '2009-06-15 10:00:00', '2013-04-01 09:00:00'),
    (1082, '0133', '01', NULL, 'FullColor', 1, 2, 'RT1620_MatteVinyl_720x1440_v3.icc', 2, 17, 2, 720, 1440, 2, 'Production', 3, 0, 2, 2, 8, 1, 20, 2, -1, 2, 0, 'Fine text and photographs', '', '2013-02-20 14:30:00', '2013-04-01 09:00:00'),
    (1091, '0133', '02', NULL, 'FullColor', 1, 1, 'RT1620C_GlossyVinyl_720x720_v2.icc', 2, 17, 1, 720, 720, 1, NULL, 2, 1, 1, 1, 8, 0, 10, 2, -1, 1, 0, 'Outdoor signage, standard quality', '', '2009-06-15 10:00:00', '2013-04-01 09:00:00'),
    (1092, '0133', '02', NULL, 'FullColor', 1, 2, 'RT1620C_MatteVinyl_720x1440_v3.icc', 2, 17, 2, 720, 1440, 2, 'Production', 3, 0, 2, 2, 8, 1, 20, 2, -1, 2, 0, 'Fine text and photographs', '', '2013-02-20 14:30:00', '2013-04-01 09:00:00'),
    (1101, '0133', '03', NULL, 'FullColor', 1, 1, 'RT1620S_GlossyVinyl_720x720_v2.icc', 3, 17, 1, 720, 720, 1, NULL, 2, 1, 1, 1, 8, 0, 10, 2, -1, 1, 0, 'Outdoor signage, standard quality', '', '2009-06-15 10:00:00', '2013-04-01 09:00:00'),
    (1102, '0133', '03', NULL, 'FullColor', 1, 2, 'RT1620S_MatteVinyl_720x1440_v3.icc', 3, 17, 2, 720, 1440, 2, 'Production', 3, 0, 2, 2, 8, 1, 20, 2, -1, 2, 0, 'Fine text and photographs', '', '2013-02-20 14:30:00', '2013-04-01 09:00:00'),
    (1111, '0202', '01', NULL, 'FullColor', 1, 1, 'TX1600R_Cotton_540x720_v2.icc', 2, 1, 6, 540, 720, 1, NULL, 2, 0, 3, 3, 4, 0, 1, 2, -1, 1, 0, 'Textile, standard quality', '', '2010-05-20 09:30:00', '2013-04-01 09:00:00'),
    (1112, '0202', '01', NULL, 'FullColor', 1, 2, 'TX1600R_Silk_720x1080_v3.icc', 2, 1, 8, 720, 1080, 1, '', 3, 0, 3, 3, 8, 1, 10, 2, -1, 1, 0, 'Textile, fine quality', '', '2013-01-25 16:00:00', '2013-04-01 09:00:00'),
    (1121, '0202', '02', NULL, 'FullColor', 1, 1, 'TX1600D_Polyester_540x720_v2.icc', 2, 3, 7, 540, 720, 1, NULL, 2, 0, 3, 3, 4, 0, 1, 2, -1, 1, 0, 'Textile, standard quality', '', '2010-05-20 09:30:00', '2013-04-01 09:00:00'),
    (1122, '0202', '02', NULL, 'FullColor', 1, 2, 'TX1600D_Silk_720x1080_v3.icc', 2, 3, 8, 720, 1080, 1, '', 3, 0, 3, 3, 8, 1, 10, 2, -1, 1, 0, 'Textile, fine quality', '', '2013-01-25 16:00:00', '2013-04-01 09:00:00'),
    (1131, '0202', '03', NULL, 'FullColor', 1, 1, 'TX1600S_TransferPaper_540x720_v2.icc', 2, 10, 9, 540, 720, 1, NULL, 2, 0, 3, 3, 4, 0, 1, 2, -1, 1, 0, 'Textile, standard quality', '', '2010-05-20 09:30:00', '2013-04-01 09:00:00'),
    (1132, '0202', '03', NULL, 'FullColor', 1, 2, 'TX1600S_Polyester_720x1080_v3.icc', 2, 10, 7, 720, 1080, 1, '', 3, 0, 3, 3, 8, 1, 10, 2, -1, 1, 0, 'Textile, fine quality', '', '2013-01-25 16:00:00', '2013-04-01 09:00:00'),
    (1141, '0203', '01', NULL, 'FullColor', 1, 1, 'TX1600N_Cotton_540x720_v2.icc', 2, 1, 6, 540, 720, 1, NULL, 2, 0, 3, 3, 4, 0, 1, 2, -1, 1, 0, 'Textile, standard quality', '', '2010-05-20 09:30:00', '2013-04-01 09:00:00'),
    (1142, '0203', '01', NULL, 'FullColor', 1, 2, 'TX1600N_Silk_720x1080_v3.icc', 2, 1, 8, 720, 1080, 1, '', 3, 0, 3, 3, 8, 1, 10, 2, -1, 1, 0, 'Textile, fine quality', '', '2013-01-25 16:00:00', '2013-04-01 09:00:00'),
    (1151, '0205', '01', NULL, 'FullColor', 1, 1, 'TX1600H_TransferPaper_540x720_v2.icc', 8, 10, 9, 540, 720, 1, NULL, 2, 0, 3, 3, 4, 0, 1, 2, -1, 1, 0, 'Textile, standard quality', '', '2010-05-20 09:30:00', '2013-04-01 09:00:00'),
    (1152, '0205', '01', NULL, 'FullColor', 1, 2, 'TX1600H_Polyester_720x1080_v3.icc', 8, 10, 7, 720, 1080, 2, 'Fine', 3, 0, 3, 2, 8, 1, 10, 2, -1, 1, 0, 'Textile, fine quality', '', '2013-01-25 16:00:00', '2013-04-01 09:00:00'),
    (1161, '0302', '01', NULL, 'FullColor', 1, 1, 'FB1860_Cotton_600x600_v2.icc', 1, 4, 6, 600, 600, 1, NULL, 2, 0, 1, 4, 8, 0, 10, 0, -1, 1, 0, 'Garment, light fabric', '', '2011-04-11 13:00:00', '2013-04-01 09:00:00'),
    (1162, '0302', '01', NULL, 'FullColor', 1, 2, 'FB1860_Cotton_1200x1200_v3.icc', 1, 4, 6, 1200, 1200, 1, '', 3, 0, 1, 4, 12, 0, 10, 0, -1, 1, 0, 'Garment, fine', '', '2013-02-05 13:00:00', '2013-04-01 09:00:00'),
    (1171, '0302', '02', NULL, 'FullColor', 1, 1, 'FB1860P_Cotton_600x600_v2.icc', 1, 4, 6, 600, 600, 1, NULL, 2, 0, 1, 4, 8, 0, 10, 0, -1, 1, 0, 'Garment, light fabric', '', '2011-04-11 13:00:00', '2013-04-01 09:00:00'),
    (1172, '0302', '02', NULL, 'FullColor', 1, 2, 'FB1860P_Cotton_1200x1200_v3.icc', 1, 4, 6, 1200, 1200, 1, '', 3, 0, 1, 4, 12, 0, 10, 0, -1, 1, 0, 'Garment, fine', '', '2013-02-05 13:00:00', '2013-04-01 09:00:00'),
    (1181, '0302', '03', NULL, 'FullColor', 1, 1, 'FB1860L_Cotton_600x600_v2.icc', 1, 4, 6, 600, 600, 1, NULL, 2, 0, 1, 4, 8, 0, 10, 0, -1, 1, 0, 'Garment, light fabric', '', '2011-04-11 13:00:00', '2013-04-01 09:00:00'),
    (1182, '0302', '03', NULL, 'FullColor', 1, 2, 'FB1860L_Cotton_1200x1200_v3.icc', 1, 4, 6, 1200, 1200, 1, '', 3, 0, 1, 4, 12, 0, 10, 0, -1, 1, 0, 'Garment, fine', '', '2013-02-05 13:00:00', '2013-04-01 09:00:00'),
    (1191, '0302', '04', NULL, 'FullColor', 1, 1, 'FB1860D_Cotton_600x600_v2.icc', 1, 4, 6, 600, 600, 1, NULL, 2, 0, 1, 4, 8, 0, 10, 0, -1, 1, 0, 'Garment, light fabric', '', '2011-04-11 13:00:00', '2013-04-01 09:00:00'),
    (1192, '0302', '04', NULL, 'FullColor', 1, 2, 'FB1860D_Cotton_1200x1200_v3.icc', 1, 4, 6, 1200, 1200, 1, '', 3, 0, 1, 4, 12, 0, 10, 0, -1, 1, 0, 'Garment, fine', '', '2013-02-05 13:00:00', '2013-04-01 09:00:00'),
    (1193, '0302', '04', NULL, 'FullColor', 1, 3, 'FB1860D_Discharge_DarkCotton_600x600_v3.icc', 1, 16, 10, 600, 600, 1, NULL, 3, 0, 1, 4, 8, 0, 10, 0, -1, 1, 0, 'Discharge on dark fabric', '', '2013-03-12 10:20:00', '2013-04-01 09:00:00'),
    (1201, '0402', '01', NULL, 'FullColor', 1, 1, 'FD610_Cotton_600x600_v2.icc', 1, 4, 6, 600, 600, 1, NULL, 2, 0, 1, 4, 8, 0, 10, 0, -1, 1, 0, 'Garment, light fabric', '', '2011-04-11 13:00:00', '2013-04-01 09:00:00'),
    (1202, '0402', '01', NULL, 'FullColor', 1, 2, 'FD610_Cotton_1200x1200_v3.icc', 1, 4, 6, 1200, 1200, 1, '', 3, 0, 1, 4, 12, 0, 10, 0, -1, 1, 0, 'Garment, fine', '', '2013-02-05 13:00:00', '2013-04-01 09:00:00'),
    (1211, '0402', '02', NULL, 'FullColor', 1, 1, 'FD610C_Cotton_600x600_v2.icc', 1, 4, 6, 600, 600, 1, NULL, 2, 0, 1, 4, 8, 0, 10, 0, -1, 1, 0, 'Garment, light fabric', '', '2011-04-11 13:00:00', '2013-04-01 09:00:00'),
    (1212, '0402', '02', NULL, 'FullColor', 1, 2, 'FD610C_Cotton_1200x1200_v3.icc', 1, 4, 6, 1200, 1200, 1, '', 3, 0, 1, 4, 12, 0, 10, 0, -1, 1, 0, 'Garment, fine', '', '2013-02-05 13:00:00', '2013-04-01 09:00:00'),
    (1221, '0402', '03', NULL, 'FullColor', 1, 1, 'FD610D_Cotton_600x600_v2.icc', 1, 4, 6, 600, 600, 1, NULL, 2, 0, 1, 4, 8, 0, 10, 0, -1, 1, 0, 'Garment, light fabric', '', '2011-04-11 13:00:00', '2013-04-01 09:00:00'),
    (1222, '0402', '03', NULL, 'FullColor', 1, 2, 'FD610D_Cotton_1200x1200_v3.icc', 1, 4, 6, 1200, 1200, 1, '', 3, 0, 1, 4, 12, 0, 10, 0, -1, 1, 0, 'Garment, fine', '', '2013-02-05 13:00:00', '2013-04-01 09:00:00'),
    (1223, '0402', '03', NULL, 'FullColor', 1, 3, 'FD610D_Discharge_DarkCotton_600x600_v3.icc', 1, 16, 10, 600, 600, 1, NULL, 3, 0, 1, 4, 8, 0, 10, 0, -1, 1, 0, 'Discharge on dark fabric', '', '2013-03-12 10:20:00', '2013-04-01 09:00:00'),
    (1231, '0501', '01', NULL, 'FullColor', 1, 1, 'RU1100_Banner_600x900_v2.icc', 1, 9, 3, 600, 900, 1, NULL, 2, 0, 1, 1, 8, 1, 10, 0, -1, 1, 0, 'UV, banner', '', '2011-08-08 08:00:00', '2013-04-01 09:00:00'),
    (1232, '0501', '01', NULL, 'FullColor', 1, 2, 'RU1100_BacklitFilm_1200x1200_v3.icc', 1, 9, 4, 1200, 1200, 1, 'Backlit', 3, 0, 2, 1, 16, 1, 20, 0, 2, 1, 1, 'UV, backlit with two layers', '', '2013-02-28 17:00:00', '2013-04-01 09:00:00'),
    (1241, '0502', '01', NULL, 'FullColor', 1, 1, 'RU1610_Banner_600x900_v2.icc', 1, 9, 3, 600, 900, 1, NULL, 2, 0, 1, 1, 8, 1, 10, 0, -1, 1, 0, 'UV, banner', '', '2011-08-08 08:00:00', '2013-04-01 09:00:00'),
    (1242, '0502', '01', NULL, 'FullColor', 1, 2, 'RU1610_BacklitFilm_1200x1200_v3.icc', 1, 9, 4, 1200, 1200, 1, 'Backlit', 3, 0, 2, 1, 16, 1, 20, 0, 2, 1, 1, 'UV, backlit with two layers', '', '2013-02-28 17:00:00', '2013-04-01 09:00:00'),
    (1251, '0601', '01', NULL, 'FullColor', 1, 1, 'FU605_Acrylic_600x600_v2.icc', 1, 9, 11, 600, 600, 1, NULL, 2, 0, 4, 4, 8, 0, 30, 0, -1, 1, 0, 'UV flatbed, standard', '', '2011-10-03 09:00:00', '2013-04-01 09:00:00'),
    (1252, '0601', '01', NULL, 'FullColor', 1, 2, 'FU605_Wood_1200x1200_v3.icc', 1, 9, 14, 1200, 1200, 1, '', 3, 0, 4, 4, 12, 0, 20, 0, 2, 1, 1, 'UV flatbed, two layers', '', '2013-03-18 12:00:00', '2013-04-01 09:00:00'),
    (1261, '0601', '02', NULL, 'FullColor', 1, 1, 'FU605A_Acrylic_600x600_v2.icc', 1, 9, 11, 600, 600, 1, NULL, 2, 0, 4, 4, 8, 0, 30, 0, -1, 1, 0, 'UV flatbed, standard', '', '2011-10-03 09:00:00', '2013-04-01 09:00:00'),
    (1262, '0601', '02', NULL, 'FullColor', 1, 2, 'FU605A_Glass_1200x1200_v3.icc', 1, 9, 15, 1200, 1200, 1, '', 3, 0, 4, 4, 12, 0, 20, 0, 2, 1, 1, 'UV flatbed, two layers', '', '2013-03-18 12:00:00', '2013-04-01 09:00:00'),
    (1271, '0601', '03', NULL, 'FullColor', 1, 1, 'FU1300_RigidPVC_600x600_v2.icc', 2, 9, 13, 600, 600, 1, NULL, 2, 0, 4, 4, 8, 0, 30, 0, -1, 1, 0, 'UV flatbed, standard', '', '2011-10-03 09:00:00', '2013-04-01 09:00:00'),
    (1272, '0601', '03', NULL, 'FullColor', 1, 2, 'FU1300_AluminiumComposite_1200x1200_v3.icc', 2, 9, 12, 1200, 1200, 1, '', 3, 0, 4, 4, 12, 0, 20, 0, 2, 1, 1, 'UV flatbed, two layers', '', '2013-03-18 12:00:00', '2013-04-01 09:00:00'),
    (1281, '0601', '04', NULL, 'FullColor', 1, 1, 'FU1600_RigidPVC_600x600_v2.icc', 2, 9, 13, 600, 600, 1, NULL, 2, 0, 4, 4, 8, 0, 30, 0, -1, 1, 0, 'UV flatbed, standard', '', '2011-10-03 09:00:00', '2013-04-01 09:00:00'),
    (1282, '0601', '04', NULL, 'FullColor', 1, 2, 'FU1600_AluminiumComposite_1200x1200_v3.icc', 2, 9, 12, 1200, 1200, 1, '', 3, 0, 4, 4, 12, 0, 20, 0, 2, 1, 1, 'UV flatbed, two layers', '', '2013-03-18 12:00:00', '2013-04-01 09:00:00'),
    (1291, '0601', '05', NULL, 'FullColor', 1, 1, 'FU1605_Acrylic_600x600_v2.icc', 2, 9, 11, 600, 600, 1, NULL, 2, 0, 4, 4, 8, 0, 30, 0, -1, 1, 0, 'UV flatbed, standard', '', '2011-10-03 09:00:00', '2013-04-01 09:00:00'),
    (1292, '0601', '05', NULL, 'FullColor', 1, 2, 'FU1605_AluminiumComposite_1200x1200_v3.icc', 2, 9, 12, 1200, 1200, 2, 'Fine', 3, 0, 4, 4, 12, 0, 20, 0, 2, 1, 1, 'UV flatbed, two layers', '', '2013-03-18 12:00:00', '2013-04-01 09:00:00'),
    (1301, '0601', '06', NULL, 'FullColor', 1, 1, 'FU605M_Acrylic_600x600_v2.icc', 1, 9, 11, 600, 600, 1, NULL, 2, 0, 4, 4, 8, 0, 30, 0, -1, 1, 0, 'UV flatbed, standard', '', '2011-10-03 09:00:00', '2013-04-01 09:00:00'),
    (1302, '0601', '06', NULL, 'FullColor', 1, 2, 'FU605M_Wood_1200x1200_v3.icc', 1, 9, 14, 1200, 1200, 1, '', 3, 0, 4, 4, 12, 0, 20, 0, 2, 1, 1, 'UV flatbed, two layers', '', '2013-03-18 12:00:00', '2013-04-01 09:00:00'),
    (1311, '0602', '01', NULL, 'FullColor', 1, 1, 'FU1605H_Glass_600x600_v2.icc', 2, 9, 15, 600, 600, 1, NULL, 2, 0, 4, 4, 8, 0, 30, 0, -1, 1, 0, 'UV flatbed, standard', '', '2011-10-03 09:00:00', '2013-04-01 09:00:00'),
    (1312, '0602', '01', NULL, 'FullColor', 1, 2, 'FU1605H_AluminiumComposite_1200x1200_v3.icc', 2, 9, 12, 1200, 1200, 1, '', 3, 0, 4, 4, 12, 0, 20, 0, 2, 1, 1, 'UV flatbed, two layers', '', '2013-03-18 12:00:00', '2013-04-01 09:00:00'),
    (1321, '0701', '01', '01', 'FullColor', 1, 1, 'SB1600_4C_TransferPaper_540x720_v2.icc', 1, 10, 9, 540, 720, 1, NULL, 2, 0, 3, 3, 4, 0, 1, 2, -1, 1, 0, 'Sublimation transfer, four colours', '', '2010-09-01 10:00:00', '2013-04-01 09:00:00'),
    (1322, '0701', '01', '01', 'FullColor', 1, 2, 'SB1600_4C_Polyester_720x1080_v3.icc', 1, 10, 7, 720, 1080, 1, '', 3, 0, 3, 3, 4, 1, 10, 2, -1, 1, 0, 'Direct sublimation, four colours', '', '2013-01-15 10:00:00', '2013-04-01 09:00:00'),
    (1323, '0701', '01', '02', 'FullColor', 1, 3, 'SB1600_6C_TransferPaper_540x720_v2.icc', 2, 10, 9, 540, 720, 1, NULL, 2, 0, 3, 3, 4, 0, 1, 2, -1, 1, 0, 'Sublimation transfer, six colours', '', '2010-09-01 10:00:00', '2013-04-01 09:00:00'),
    (1324, '0701', '01', '02', 'FullColor', 1, 4, 'SB1600_6C_Polyester_720x1080_v3.icc', 2, 10, 7, 720, 1080, 1, 'Production', 3, 1, 3, 3, 8, 1, 10, 2, -1, 1, 0, 'Direct sublimation, six colours', '', '2013-01-15 10:00:00', '2013-04-01 09:00:00');

INSERT INTO ProfileSpecialInkset (DeviceProfileCode, Position, SpecialSetCode) VALUES
    (1031, 0, 1),
    (1032, 0, 1),
    (1051, 0, 1),
    (1052, 0, 1),
    (1061, 0, 1),
    (1062, 0, 1),
    (1081, 0, 1),
    (1082, 0, 1),
    (1082, 1, 2),
    (1082, 2, 3),
    (1082, 3, 4),
    (1091, 0, 1),
    (1092, 0, 1),
    (1092, 1, 2),
    (1092, 2, 3),
    (1092, 3, 4),
    (1101, 0, 1),
    (1102, 0, 1),
    (1102, 1, 2),
    (1102, 2, 3),
    (1102, 3, 4),
    (1211, 0, 1),
    (1212, 0, 1),
    (1231, 0, 1),
    (1232, 0, 1),
    (1241, 0, 1),
    (1241, 1, 3),
    (1242, 0, 1),
    (1242, 1, 3),
    (1251, 0, 1),
    (1252, 0, 1),
    (1252, 1, 2),
    (1252, 2, 4),
    (1261, 0, 1),
    (1262, 0, 1),
    (1262, 1, 2),
    (1262, 2, 4),
    (1271, 0, 1),
    (1272, 0, 1),
    (1272, 1, 2),
    (1272, 2, 4),
    (1281, 0, 1),
    (1282, 0, 1),
    (1282, 1, 2),
    (1282, 2, 4),
    (1291, 0, 1),
    (1292, 0, 1),
    (1292, 1, 2),
    (1292, 2, 4),
    (1301, 0, 1),
    (1302, 0, 1),
    (1302, 1, 2),
    (1302, 2, 4),
    (1311, 0, 1),
    (1312, 0, 1),
    (1312, 1, 2),
    (1312, 2, 4);

INSERT INTO DefaultProfile (ModelCode, ModelSubCode, ModelInnerCode, ProfileKind, DeviceProfileCode) VALUES
    ('0102', '01', NULL, 'FullColor', 1012),
    ('0102', '01', NULL, 'Separation', 5011),
    ('0103', '01', NULL, 'FullColor', 1022),
    ('0103', '02', NULL, 'FullColor', 1032),
    ('0104', '01', NULL, 'FullColor', 1042),
    ('0104', '01', NULL, 'Separation', 5042),
    ('0105', '01', NULL, 'FullColor', 1052),
    ('0105', '02', NULL, 'FullColor', 1062),
    ('0122', '01', NULL, 'FullColor', 1072),
    ('0133', '01', NULL, 'FullColor', 1082),
    ('0133', '02', NULL, 'FullColor', 1092),
    ('0133', '03', NULL, 'FullColor', 1102),
    ('0202', '01', NULL, 'FullColor', 1112),
    ('0202', '02', NULL, 'FullColor', 1122),
    ('0202', '03', NULL, 'FullColor', 1132),
    ('0203', '01', NULL, 'FullColor', 1142),
    ('0205', '01', NULL, 'FullColor', 1152),
    ('0302', '01', NULL, 'FullColor', 1162),
    ('0302', '02', NULL, 'FullColor', 1172),
    ('0302', '03', NULL, 'FullColor', 1182),
    ('0302', '04', NULL, 'FullColor', 1192),
    ('0402', '01', NULL, 'FullColor', 1202),
    ('0402', '02', NULL, 'FullColor', 1212),
    ('0402', '03', NULL, 'FullColor', 1222),
    ('0501', '01', NULL, 'FullColor', 1232),
    ('0502', '01', NULL, 'FullColor', 1242),
    ('0601', '01', NULL, 'FullColor', 1252),
    ('0601', '02', NULL, 'FullColor', 1262),
    ('0601', '03', NULL, 'FullColor', 1272),
    ('0601', '04', NULL, 'FullColor', 1282),
    ('0601', '05', NULL, 'FullColor', 1292),
    ('0601', '06', NULL, 'FullColor', 1302),
    ('0602', '01', NULL, 'FullColor', 1312),
    ('0701', '01', '01', 'FullColor', 1322),
    ('0701', '01', '02', 'FullColor', 1324);

-- Recommended device settings exist where the model offers the adjustment.
UPDATE DeviceProfile SET
    IsFeedCorrection = p.FeedCorrection,
    IsPreHeaterTemp = p.PreHeater,
    IsPrintHeaterTemp = p.PrintHeater,
    IsAfterHeaterTemp = p.AfterHeater,
    IsMediaFeedSpeed = p.MediaFeedSpeed
FROM Printer AS p
WHERE p.ModelCode = DeviceProfile.ModelCode AND p.ModelSubCode = DeviceProfile.ModelSubCode;

-- Format version 2 profiles carry gray-balance curves; version 3 profiles replace the ICC
-- conversion of colour replacement; discharge profiles are conversion profiles.
UPDATE DeviceProfile SET IsGrayBalance = (MajorVersion = 2), ReplaceIcc = (MajorVersion >= 3),
    IsConvertProfile = (InkTypeCode = 16);

-- The profile's inks: those of its colour set, and the discharge ink for discharge profiles.
-- Version 3 profiles let the full-strength inks be adjusted.
INSERT INTO ProfileInk (DeviceProfileCode, Position, InkColorCode, InkColorInfo, Adjustable)
SELECT d.DeviceProfileCode, ci.Position, ci.InkColorCode, ic.InkColorInfo,
       d.MajorVersion >= 3 AND ic.InkColorInfo = 0
FROM DeviceProfile AS d
JOIN ColorsetInk AS ci ON ci.ColorsetCode = d.ColorsetCode
JOIN InkColor AS ic ON ic.InkColorCode = ci.InkColorCode;

INSERT INTO ProfileInk (DeviceProfileCode, Position, InkColorCode, InkColorInfo, Adjustable)
SELECT DeviceProfileCode, 10, 132, 0, MajorVersion >= 3 FROM DeviceProfile WHERE InkTypeCode = 16;

-- A machine calibration when the profile was installed; version 3 profiles also a user
-- calibration a month later.
INSERT INTO Calibration (CalibrationCode, DeviceProfileCode, CalibrationCategory, CalibrationCreateDate, CalibrationUserComment)
SELECT DeviceProfileCode * 10 + 1, DeviceProfileCode, 2, InstallDate, 'Factory calibration'
FROM DeviceProfile WHERE Installed AND ProfileKind = 'FullColor';

INSERT INTO Calibration (CalibrationCode, DeviceProfileCode, CalibrationCategory, CalibrationCreateDate, CalibrationUserComment)
SELECT DeviceProfileCode * 10 + 2, DeviceProfileCode, 1, datetime(InstallDate, '+30 days', '+6 hours'), 'Monthly check'
FROM DeviceProfile WHERE Installed AND ProfileKind = 'FullColor' AND MajorVersion >= 3;

-- Recommended values: heaters warmer for the finer version 3 profiles; three dot sizes for
-- every profile with variable dots (the printer offers the choice only on some models).
INSERT INTO Recommended (DeviceProfileCode, FeedCorrection, PreHeaterTemperature, PrintHeaterTemperature,
                         AfterHeaterTemperature, MediaFeedSpeed, DotSize1, DotSize2, DotSize3)
SELECT DeviceProfileCode,
       CASE WHEN IsFeedCorrection THEN CASE WHEN MajorVersion >= 3 THEN 5 ELSE 0 END END,
       CASE WHEN IsPreHeaterTemp THEN CASE WHEN MajorVersion >= 3 THEN 40 ELSE 35 END END,
       CASE WHEN IsPrintHeaterTemp THEN CASE WHEN MajorVersion >= 3 THEN 45 ELSE 40 END END,
       CASE WHEN IsAfterHeaterTemp THEN CASE WHEN MajorVersion >= 3 THEN 55 ELSE 50 END END,
       CASE WHEN IsMediaFeedSpeed THEN CASE WHEN MajorVersion >= 3 THEN 80 ELSE 100 END END,
       CASE WHEN DotTypeCode = 2 THEN 3 END,
       CASE WHEN DotTypeCode = 2 THEN 6 END,
       CASE WHEN DotTypeCode = 2 THEN 12 END
FROM DeviceProfile;

-- Default curves: what a new adjustment set starts from and what the curve editors' Default
-- button puts back. A set registered without changes prints as the profile prints without a set,
-- so every default curve is the straight line from no ink to full ink (shape 1 of the reference
-- data): the ink limits at 100 percent, the tertiary ink limit equal to the primary one (it
-- counts relative to the primary), linearisation and gray balance leaving the ink as it is. The
-- curves are those the profile's sets carry, each shown by its panel of the colour tab: gray
-- balance of cyan, magenta, yellow and black where the profile supports it (version 2); an ink
-- limit per ink for version 2; for version 3 the primary (segment 1) and tertiary (segment 2)
-- ink limits and the linearisation of every ink.
WITH g(ink) AS (VALUES (1), (2), (3), (4))
INSERT INTO ProfileCurve (DeviceProfileCode, CurveKind, InkColorCode, Segment, ShapeCode)
SELECT d.DeviceProfileCode, 'GrayBalance', g.ink, 0, 1
FROM DeviceProfile AS d, g
WHERE d.IsGrayBalance;

INSERT INTO ProfileCurve (DeviceProfileCode, CurveKind, InkColorCode, Segment, ShapeCode)
SELECT DeviceProfileCode, 'InkLimit', InkColorCode, 0, 1
FROM ProfileInk;

INSERT INTO ProfileCurve (DeviceProfileCode, CurveKind, InkColorCode, Segment, ShapeCode)
SELECT i.DeviceProfileCode, 'Linearization', i.InkColorCode, 0, 1
FROM ProfileInk AS i JOIN DeviceProfile AS d USING (DeviceProfileCode)
WHERE d.MajorVersion >= 3;

WITH s(segment) AS (VALUES (1), (2))
INSERT INTO ProfileCurve (DeviceProfileCode, CurveKind, InkColorCode, Segment, ShapeCode)
SELECT i.DeviceProfileCode, 'MultiInkLimit', i.InkColorCode, s.segment, 1
FROM ProfileInk AS i JOIN DeviceProfile AS d USING (DeviceProfileCode), s
WHERE d.MajorVersion >= 3;

-- Every installed device profile has its ICC file in the device profile folder.
INSERT INTO IccSource (Folder, FileName, SourceFile)
SELECT 'Device', DeviceProfileName, 'ps_cmyk.icc' FROM DeviceProfile WHERE Installed;

-- Profile database: the tables the profile-database library answers from.
--
-- Declared column types decide how the library hands a value over: INTEGER as an int, BIGINT as
-- a long, REAL as a double, BOOLEAN (0 or 1) as a boolean, TEXT as a string and DATETIME
-- ('YYYY-MM-DD HH:MM:SS', local time) as a date. An empty (NULL) value is left out of its row.
-- The files run in the order of their names; together they make "Profile.mdb".

PRAGMA foreign_keys = ON;

-- ---------------------------------------------------------------- reference tables

CREATE TABLE Colorset (
    ColorsetCode INTEGER PRIMARY KEY,
    ColorsetName TEXT NOT NULL UNIQUE
);

CREATE TABLE InkType (
    InkTypeCode INTEGER PRIMARY KEY,
    InkTypeName TEXT NOT NULL UNIQUE
);

-- InkColorInfo: 0 a full-strength ink, 1 a light ink.
CREATE TABLE InkColor (
    InkColorCode INTEGER PRIMARY KEY,
    InkColorName TEXT NOT NULL UNIQUE,
    InkColorInfo INTEGER NOT NULL DEFAULT 0
);

-- The inks of a colour set, in head order.
CREATE TABLE ColorsetInk (
    ColorsetCode INTEGER NOT NULL REFERENCES Colorset,
    Position INTEGER NOT NULL,
    InkColorCode INTEGER NOT NULL REFERENCES InkColor,
    PRIMARY KEY (ColorsetCode, Position)
);

CREATE TABLE Media (
    MediaCode INTEGER PRIMARY KEY,
    MediaName TEXT NOT NULL UNIQUE
);

-- 1: one dot size; any other: three dot sizes.
CREATE TABLE DotType (
    DotTypeCode INTEGER PRIMARY KEY,
    DotTypeName TEXT NOT NULL UNIQUE
);

CREATE TABLE HalfToneGroup (
    HalfToneGroupCode INTEGER PRIMARY KEY,
    HalfToneGroupName TEXT NOT NULL
);

CREATE TABLE HalfTone (
    HalfToneGroupCode INTEGER NOT NULL REFERENCES HalfToneGroup,
    Position INTEGER NOT NULL,
    HalfToneCode INTEGER NOT NULL,
    HalfToneName TEXT NOT NULL,
    PRIMARY KEY (HalfToneGroupCode, Position),
    UNIQUE (HalfToneGroupCode, HalfToneCode)
);

-- ---------------------------------------------------------------- printer models

-- The flags say which recommended device settings the model's device profiles carry.
CREATE TABLE Printer (
    ModelCode TEXT NOT NULL CHECK (length(ModelCode) = 4),
    ModelSubCode TEXT NOT NULL CHECK (length(ModelSubCode) = 2),
    ModelName TEXT NOT NULL UNIQUE,
    Flatbed BOOLEAN NOT NULL,
    FeedCorrection BOOLEAN NOT NULL,
    PreHeater BOOLEAN NOT NULL,
    PrintHeater BOOLEAN NOT NULL,
    AfterHeater BOOLEAN NOT NULL,
    MediaFeedSpeed BOOLEAN NOT NULL,
    PRIMARY KEY (ModelCode, ModelSubCode)
);

CREATE TABLE InnerPrinter (
    ModelCode TEXT NOT NULL,
    ModelSubCode TEXT NOT NULL,
    ModelInnerCode TEXT NOT NULL CHECK (length(ModelInnerCode) = 2),
    ModelInnerName TEXT NOT NULL,
    HeadunitCount INTEGER,
    PRIMARY KEY (ModelCode, ModelSubCode, ModelInnerCode),
    FOREIGN KEY (ModelCode, ModelSubCode) REFERENCES Printer
);

CREATE TABLE InkSlot (
    ModelCode TEXT NOT NULL,
    ModelSubCode TEXT NOT NULL,
    InkCountMax INTEGER NOT NULL,
    InksetUseHeadSet INTEGER NOT NULL,
    InksetMax INTEGER NOT NULL,
    PRIMARY KEY (ModelCode, ModelSubCode),
    FOREIGN KEY (ModelCode, ModelSubCode) REFERENCES Printer
);

-- The ink sets a model can be loaded with; InksetName is the name the printer reports.
CREATE TABLE Inkset (
    ModelCode TEXT NOT NULL,
    ModelSubCode TEXT NOT NULL,
    Position INTEGER NOT NULL,
    InksetName TEXT NOT NULL,
    ColorsetCode INTEGER NOT NULL REFERENCES Colorset,
    InkTypeCode INTEGER NOT NULL REFERENCES InkType,
    PRIMARY KEY (ModelCode, ModelSubCode, Position),
    UNIQUE (ModelCode, ModelSubCode, InksetName),
    FOREIGN KEY (ModelCode, ModelSubCode) REFERENCES Printer
);

-- ---------------------------------------------------------------- device profiles

-- ModelInnerCode NULL: the profile serves every inner model of its model.
CREATE TABLE DeviceProfile (
    DeviceProfileCode INTEGER PRIMARY KEY,
    ModelCode TEXT NOT NULL,
    ModelSubCode TEXT NOT NULL,
    ModelInnerCode TEXT,
    ProfileKind TEXT NOT NULL CHECK (ProfileKind IN ('FullColor', 'Separation')),
    Installed BOOLEAN NOT NULL DEFAULT 1,
    ProfileNo INTEGER NOT NULL,
    DeviceProfileName TEXT NOT NULL UNIQUE COLLATE NOCASE,
    ColorsetCode INTEGER NOT NULL REFERENCES Colorset,
    InkTypeCode INTEGER NOT NULL REFERENCES InkType,
    MediaCode INTEGER NOT NULL REFERENCES Media,
    ScanResolution INTEGER NOT NULL,
    FeedResolution INTEGER NOT NULL,
    DotTypeCode INTEGER NOT NULL REFERENCES DotType,
    OutputName TEXT,
    MajorVersion INTEGER NOT NULL,
    MinorVersion INTEGER NOT NULL,
    HalfToneGroupCode INTEGER NOT NULL REFERENCES HalfToneGroup,
    PassTemplate INTEGER NOT NULL,
    DefaultPass INTEGER NOT NULL DEFAULT -1,
    DefaultDirection INTEGER NOT NULL DEFAULT 0,
    DefaultHalfToneCode INTEGER NOT NULL,
    DefaultHighSpeed INTEGER NOT NULL DEFAULT 0,
    DefaultLayerCount INTEGER NOT NULL DEFAULT -1,
    LayerCount INTEGER NOT NULL DEFAULT 1,
    MaskPattern INTEGER NOT NULL DEFAULT 1,
    Density2Layer INTEGER NOT NULL DEFAULT 0,
    IsFeedCorrection BOOLEAN NOT NULL DEFAULT 0,
    IsPreHeaterTemp BOOLEAN NOT NULL DEFAULT 0,
    IsPrintHeaterTemp BOOLEAN NOT NULL DEFAULT 0,
    IsAfterHeaterTemp BOOLEAN NOT NULL DEFAULT 0,
    IsMediaFeedSpeed BOOLEAN NOT NULL DEFAULT 0,
    IsGrayBalance BOOLEAN NOT NULL DEFAULT 0,
    IsConvertProfile BOOLEAN NOT NULL DEFAULT 0,
    ReplaceIcc BOOLEAN NOT NULL DEFAULT 0,
    ProfileInfo TEXT,
    UserComment TEXT,
    CreateDate DATETIME NOT NULL,
    InstallDate DATETIME,
    FOREIGN KEY (ModelCode, ModelSubCode) REFERENCES Printer,
    FOREIGN KEY (HalfToneGroupCode, DefaultHalfToneCode) REFERENCES HalfTone (HalfToneGroupCode, HalfToneCode)
);

-- The pass counts a printer may use with a profile, by template.
-- HighSpeed: 0 fast print impossible, 1 always on, 2 selectable.
-- SelectMaskPattern: 1 without mask pattern, 2 with, 3 both.
CREATE TABLE PassTemplate (
    PassTemplate INTEGER NOT NULL,
    Position INTEGER NOT NULL,
    Pass INTEGER NOT NULL,
    HighSpeed INTEGER NOT NULL,
    SelectMaskPattern INTEGER NOT NULL,
    PRIMARY KEY (PassTemplate, Position)
);

CREATE TABLE ProfileInk (
    DeviceProfileCode INTEGER NOT NULL REFERENCES DeviceProfile,
    Position INTEGER NOT NULL,
    InkColorCode INTEGER NOT NULL REFERENCES InkColor,
    InkColorInfo INTEGER NOT NULL,
    Adjustable BOOLEAN NOT NULL,
    PRIMARY KEY (DeviceProfileCode, Position)
);

CREATE TABLE SpecialInkset (
    SpecialSetCode INTEGER PRIMARY KEY,
    SpecialSetName TEXT NOT NULL UNIQUE
);

CREATE TABLE SpecialInksetInk (
    SpecialSetCode INTEGER NOT NULL REFERENCES SpecialInkset,
    Position INTEGER NOT NULL,
    InkColorCode INTEGER NOT NULL REFERENCES InkColor,
    PRIMARY KEY (SpecialSetCode, Position)
);

CREATE TABLE ProfileSpecialInkset (
    DeviceProfileCode INTEGER NOT NULL REFERENCES DeviceProfile,
    Position INTEGER NOT NULL,
    SpecialSetCode INTEGER NOT NULL REFERENCES SpecialInkset,
    PRIMARY KEY (DeviceProfileCode, Position)
);

-- CalibrationCategory: 1 a calibration, 2 a machine calibration.
CREATE TABLE Calibration (
    CalibrationCode INTEGER PRIMARY KEY,
    DeviceProfileCode INTEGER NOT NULL REFERENCES DeviceProfile,
    CalibrationCategory INTEGER NOT NULL,
    CalibrationCreateDate DATETIME NOT NULL,
    CalibrationUserComment TEXT NOT NULL DEFAULT ''
);

-- The device settings recommended for a profile; NULL: none recommended.
CREATE TABLE Recommended (
    DeviceProfileCode INTEGER PRIMARY KEY REFERENCES DeviceProfile,
    FeedCorrection INTEGER,
    PreHeaterTemperature INTEGER,
    PrintHeaterTemperature INTEGER,
    AfterHeaterTemperature INTEGER,
    MediaFeedSpeed INTEGER,
    DotSize1 INTEGER,
    DotSize2 INTEGER,
    DotSize3 INTEGER
);

-- ModelInnerCode NULL: the default of every inner model that has none of its own.
CREATE TABLE DefaultProfile (
    ModelCode TEXT NOT NULL,
    ModelSubCode TEXT NOT NULL,
    ModelInnerCode TEXT,
    ProfileKind TEXT NOT NULL,
    DeviceProfileCode INTEGER NOT NULL REFERENCES DeviceProfile,
    UNIQUE (ModelCode, ModelSubCode, ModelInnerCode, ProfileKind)
);

-- ---------------------------------------------------------------- default curves

-- 256 entries per shape.
CREATE TABLE CurveShape (
    ShapeCode INTEGER NOT NULL,
    Pos INTEGER NOT NULL CHECK (Pos BETWEEN 0 AND 255),
    Value INTEGER NOT NULL CHECK (Value BETWEEN 0 AND 255),
    PRIMARY KEY (ShapeCode, Pos)
);

-- CurveKind: 'GrayBalance', 'InkLimit', 'Linearization', 'MultiInkLimit' (by segment; the
-- other kinds use segment 0).
CREATE TABLE ProfileCurve (
    DeviceProfileCode INTEGER NOT NULL REFERENCES DeviceProfile,
    CurveKind TEXT NOT NULL,
    InkColorCode INTEGER NOT NULL,
    Segment INTEGER NOT NULL DEFAULT 0,
    ShapeCode INTEGER NOT NULL,
    PRIMARY KEY (DeviceProfileCode, CurveKind, InkColorCode, Segment)
);

-- ---------------------------------------------------------------- input profiles

CREATE TABLE InputProfile (
    InputProfileCode INTEGER PRIMARY KEY,
    ColorSpace TEXT NOT NULL CHECK (ColorSpace IN ('CMYK', 'RGB')),
    InputProfileName TEXT NOT NULL UNIQUE COLLATE NOCASE,
    Installed BOOLEAN NOT NULL,
    IsDefault BOOLEAN NOT NULL DEFAULT 0,
    ProfileInfo TEXT,
    CreateDate DATETIME NOT NULL,
    InstallDate DATETIME
);

-- ---------------------------------------------------------------- profile files

-- The ICC file behind each installed profile: Folder 'Device' or 'Input' of the profile folder,
-- the file name, and the file it is copied from when the database is built.
CREATE TABLE IccSource (
    Folder TEXT NOT NULL CHECK (Folder IN ('Device', 'Input')),
    FileName TEXT NOT NULL,
    SourceFile TEXT NOT NULL,
    PRIMARY KEY (Folder, FileName)
);

ALTER DATABASE "++ADATBAZISNEV++" SET standard_conforming_strings = on
GO
ALTER DATABASE "++ADATBAZISNEV++" SET datestyle = 'ISO, YMD'
GO
ALTER DATABASE "++ADATBAZISNEV++" SET lc_numeric = 'C'
GO

-- Objects of one working month. {S} is the month's suffix (MMYYYY), {P} the
-- suffix of the month it was opened from. Every statement carries the line the
-- progress log shows for it ("-- progres:"); a statement that names {P} is left
-- out when there is no previous month, one marked "-- doar: ianuarie" when the
-- month is not a January. Order matters: tables, triggers, primary keys, foreign
-- keys, indexes, views, procedures.

-- progres: Am creat  tabela BAZACALCSAL{S}
CREATE TABLE BAZACALCSAL{S} (
    IDANGAJAT                INTEGER NOT NULL,
    SPOR1                    DECIMAL(15,4) DEFAULT 0,
    SPOR2                    DECIMAL(15,4) DEFAULT 0,
    SPOR3                    DECIMAL(15,4) DEFAULT 0,
    SPOR4                    DECIMAL(15,4) DEFAULT 0,
    SPOR5                    DECIMAL(15,4) DEFAULT 0,
    SPOR6                    DECIMAL(15,4) DEFAULT 0,
    SPOR7                    DECIMAL(15,4) DEFAULT 0,
    SPOR8                    DECIMAL(15,4) DEFAULT 0,
    ORESUPLLUC               INTEGER DEFAULT 0,
    ORENOAPTE                INTEGER DEFAULT 0,
    ORESIMBATA               INTEGER DEFAULT 0,
    OREDUMINICA              INTEGER DEFAULT 0,
    OREALTESARB              INTEGER DEFAULT 0,
    ORESUPLSIMBATA           INTEGER DEFAULT 0,
    ORESUPLDUMINICA          INTEGER DEFAULT 0,
    ORESUPLALTESARB          INTEGER DEFAULT 0,
    VORESUPLLUC              DECIMAL(15,4) DEFAULT 0,
    VORENOAPTE               DECIMAL(15,4) DEFAULT 0,
    VORESIMBATA              DECIMAL(15,4) DEFAULT 0,
    VOREDUMINICA             DECIMAL(15,4) DEFAULT 0,
    VOREALTESARB             DECIMAL(15,4) DEFAULT 0,
    VORESUPLSIMBATA          DECIMAL(15,4) DEFAULT 0,
    VORESUPLDUMINICA         DECIMAL(15,4) DEFAULT 0,
    VORESUPLALTESARB         DECIMAL(15,4) DEFAULT 0
);

-- progres: Am creat  tabela CONTRIBUTII{S}
CREATE TABLE CONTRIBUTII{S} (
    ID                       INTEGER NOT NULL,
    DENUMIRE                 VARCHAR(100),
    VALOARE                  DECIMAL(15,4),
    INCADRARE                VARCHAR(30),
    PLATITOR                 VARCHAR(15),
    FORMULA                  VARCHAR(200),
    DENCOLOANA               VARCHAR(50),
    PROCENTCOLOANA           VARCHAR(50),
    ISCOLOANA                VARCHAR(50),
    DENPROCEDURASTOCATA      VARCHAR(50),
    FORMULAPROC              VARCHAR(200),
    MEMSIRSTRING             VARCHAR(100),
    MEMSIRFORMULA            VARCHAR(100),
    IDCONTD                  INTEGER DEFAULT 0,
    IDCONTC                  INTEGER DEFAULT 0,
    VALOARE1                 DECIMAL(15,4),
    VALOARE2                 DECIMAL(15,4)
);

-- progres: Am creat  tabela INTRETINUTI{S}
CREATE TABLE INTRETINUTI{S} (
    ID                       INTEGER,
    IDANGAJAT                INTEGER,
    POZITIA                  INTEGER,
    NUME                     VARCHAR(70),
    PRENUME                  VARCHAR(70),
    COASIGURAT               VARCHAR(2),
    CNP                      NUMERIC(13,0),
    DATANASTERII             DATE,
    VIRSTA                   INTEGER,
    TIPC                     VARCHAR(1)
);

-- progres: Am creat  tabela JURNCONT{S}
CREATE TABLE JURNCONT{S} (
    IDJURNCONT               INTEGER NOT NULL,
    POZITIA                  INTEGER NOT NULL,
    IDNOTA                   INTEGER NOT NULL,
    IDJURNAL                 INTEGER,
    NRDOC                    VARCHAR(30) NOT NULL,
    TIPDOC                   VARCHAR(3) NOT NULL,
    DATA                     DATE NOT NULL,
    IDCONTARE                INTEGER,
    IDCONTD                  INTEGER NOT NULL,
    IDCONTC                  INTEGER NOT NULL,
    VALOARE                  DECIMAL(15,2) DEFAULT 0 NOT NULL,
    IDPARTD                  INTEGER NOT NULL,
    IDPARTC                  INTEGER NOT NULL,
    ISDELL                   VARCHAR(1) NOT NULL,
    OBSERVATII               VARCHAR(200),
    IDEFECT                  INTEGER,
    IDCENTRUCOST             INTEGER,
    DECLARATIE               VARCHAR(1),
    VALD                     DECIMAL(15,2) DEFAULT 0,
    VALC                     DECIMAL(15,2) DEFAULT 0,
    IDCONT                   INTEGER DEFAULT 0,
    IDPART                   INTEGER DEFAULT 0,
    ID                       INTEGER NOT NULL,
    UPG                      VARCHAR(1),
    MONEDA                   VARCHAR(100),
    VALINVALUTA              DECIMAL(15,4) DEFAULT 0,
    CURSVAL                  DECIMAL(15,4) DEFAULT 0,
    OPERATOR                 VARCHAR(50),
    DATAOP                   DATE,
    ORAOP                    TIME,
    OPERATORM                VARCHAR(50),
    DATAOPM                  DATE,
    ORAOPM                   TIME,
    DATADOC                  DATE,
    SIMBOLMONEDA             VARCHAR(10),
    TIPDOCSIR                VARCHAR(50),
    REFERINTA                VARCHAR(100),
    IDDOC                    INTEGER DEFAULT 0,
    TAXTYPE                  VARCHAR(5),
    TAXCODE                  VARCHAR(10),
    COTATVA                  DECIMAL(15,2) DEFAULT 0,
    TAXAMOUNT                DECIMAL(15,2) DEFAULT 0,
    DEBITCREDITINDICATOR     VARCHAR(15)
);

-- progres: Am creat  tabela JURNGEST{S}
CREATE TABLE JURNGEST{S} (
    ID                       INTEGER NOT NULL,
    IDJURNCONT               INTEGER NOT NULL,
    NRDOC                    VARCHAR(30),
    DATA                     DATE NOT NULL,
    VALOARE                  DECIMAL(15,4) DEFAULT 0 NOT NULL,
    IDCOMANDA                INTEGER DEFAULT 0,
    CODBARE                  VARCHAR(30) DEFAULT '  ',
    IDCONTD                  INTEGER DEFAULT 0,
    IDCLASIFD                INTEGER DEFAULT 0,
    IDGESTD                  INTEGER DEFAULT 0,
    IDPRODD                  VARCHAR(30) DEFAULT '-',
    IDCONTC                  INTEGER DEFAULT 0,
    IDCLASIFC                INTEGER DEFAULT 0,
    IDGESTC                  INTEGER DEFAULT 0,
    IDPRODC                  VARCHAR(30) DEFAULT '-',
    DEBIT                    VARCHAR(100),
    CREDIT                   VARCHAR(100),
    ISCONTA                  VARCHAR(1),
    IDPARTD                  INTEGER DEFAULT 0,
    IDPARTC                  INTEGER DEFAULT 0,
    UPG                      VARCHAR(1),
    OBS                      VARCHAR(200) DEFAULT '',
    IDCONTDEBIT              NUMERIC(9,0) DEFAULT 0,
    IDCONTCREDIT             NUMERIC(9,0) DEFAULT 0,
    TIPDOCUMENT              VARCHAR(50),
    IDDOC                    INTEGER,
    CODDOC                   INTEGER,
    OPERATOR                 VARCHAR(100),
    DATAOP                   DATE,
    ORAOP                    TIME
);

-- progres: Am creat  tabela NCONT{S}
CREATE TABLE NCONT{S} (
    IDCONT                   INTEGER NOT NULL,
    DENCONT                  VARCHAR(50),
    DENUMIRE                 VARCHAR(150),
    TIPCONT                  VARCHAR(15),
    CLASA                    INTEGER NOT NULL,
    GRUPA                    INTEGER NOT NULL,
    OBSERVATII               BLOB,
    PARINTE                  INTEGER NOT NULL,
    FELCONT                  VARCHAR(1),
    NRANALITIC               INTEGER NOT NULL,
    NIVEL                    INTEGER NOT NULL,
    ALTTIP                   VARCHAR(8),
    IDPUNCT                  INTEGER,
    METGEST                  VARCHAR(4),
    TIPACTV                  VARCHAR(1),
    SOLDID                   DECIMAL(15,2) DEFAULT 0,
    SOLDIC                   DECIMAL(15,2) DEFAULT 0,
    RULAJPD                  DECIMAL(15,2) DEFAULT 0,
    RULAJPC                  DECIMAL(15,2) DEFAULT 0,
    RULAJCD                  DECIMAL(15,2) DEFAULT 0,
    RULAJCC                  DECIMAL(15,2) DEFAULT 0,
    TOTRULD                  DECIMAL(15,2) DEFAULT 0,
    TOTRULC                  DECIMAL(15,2) DEFAULT 0,
    TOTSUMED                 DECIMAL(15,2) DEFAULT 0,
    TOTSUMEC                 DECIMAL(15,2) DEFAULT 0,
    SOLDFD                   DECIMAL(15,2) DEFAULT 0,
    SOLDFC                   DECIMAL(15,2) DEFAULT 0,
    CONTINCHIDSOLD           INTEGER,
    RELATIECONT              INTEGER,
    PREL                     VARCHAR(1),
    SINTETIC                 VARCHAR(1),
    IDGESTIONAR              INTEGER,
    SOLDFDP                  DECIMAL(15,2) DEFAULT 0,
    SOLDFCP                  DECIMAL(15,2) DEFAULT 0,
    OPERATOR                 VARCHAR(100),
    DATAOP                   DATE,
    ORAOP                    TIME,
    CODSAFT                  VARCHAR(50),
    ISSAFT                   INTEGER DEFAULT 0
);

-- progres: Am creat  tabela MIFIX{S}
CREATE TABLE MIFIX{S} (
    IDMIJLFIX                INTEGER NOT NULL,
    IDPROD                   VARCHAR(30),
    NRINVENTAR               VARCHAR(50),
    DATAPINFUNCT             DATE,
    IDCLASIF                 INTEGER DEFAULT 0,
    IDCONTMF                 INTEGER DEFAULT 0,
    IDCONTAMO                INTEGER DEFAULT 0,
    DURATARAM                INTEGER DEFAULT 0,
    NRDOC                    VARCHAR(30),
    DATAIN                   DATE,
    VALOAREINI               DECIMAL(15,2) DEFAULT 0,
    VALAMORTIZ               DECIMAL(15,2) DEFAULT 0,
    AMORTCUR                 DECIMAL(15,2) DEFAULT 0,
    AMORTPREC                DECIMAL(15,2) DEFAULT 0,
    VALRAMASA                DECIMAL(15,2) DEFAULT 0,
    AMORTIZLUN               DECIMAL(15,2) DEFAULT 0,
    RESPONSABIL              VARCHAR(50),
    TIPAMORT                 INTEGER,
    VECHI                    VARCHAR(1),
    IDINDEX                  INTEGER DEFAULT 0,
    ISAMORT                  VARCHAR(1),
    CHECKAMORT               VARCHAR(1),
    NRLUNI                   INTEGER DEFAULT 0,
    CENTRUCOST               INTEGER DEFAULT 0,
    IDCONTGEST               INTEGER DEFAULT 0,
    IDCLASIFGEST             INTEGER DEFAULT 0,
    IDPRODGEST               VARCHAR(30),
    IDCONTCHELT              INTEGER DEFAULT 0,
    VALOAREINIFISC           DECIMAL(15,4) DEFAULT 0,
    VALAMORTIZFISC           DECIMAL(15,4) DEFAULT 0,
    AMORTCURFISC             DECIMAL(15,4) DEFAULT 0,
    AMORTPRECFISC            DECIMAL(15,4) DEFAULT 0,
    VALRAMASAFISC            DECIMAL(15,4) DEFAULT 0,
    AMORTIZLUNFISC           DECIMAL(15,4) DEFAULT 0,
    DURATARAMFISC            INTEGER DEFAULT 0
);

-- progres: Am creat  tabela PONTAJ{S}
CREATE TABLE PONTAJ{S} (
    ID                       INTEGER,
    IDANGAJAT                INTEGER NOT NULL,
    IDCOMPARTIMENT           INTEGER NOT NULL,
    ZIUA1                    INTEGER DEFAULT 0,
    ZIUA2                    INTEGER DEFAULT 0,
    ZIUA3                    INTEGER DEFAULT 0,
    ZIUA4                    INTEGER DEFAULT 0,
    ZIUA5                    INTEGER DEFAULT 0,
    ZIUA6                    INTEGER DEFAULT 0,
    ZIUA7                    INTEGER DEFAULT 0,
    ZIUA8                    INTEGER DEFAULT 0,
    ZIUA9                    INTEGER DEFAULT 0,
    ZIUA10                   INTEGER DEFAULT 0,
    ZIUA11                   INTEGER DEFAULT 0,
    ZIUA12                   INTEGER DEFAULT 0,
    ZIUA13                   INTEGER DEFAULT 0,
    ZIUA14                   INTEGER DEFAULT 0,
    ZIUA15                   INTEGER DEFAULT 0,
    ZIUA16                   INTEGER DEFAULT 0,
    ZIUA17                   INTEGER DEFAULT 0,
    ZIUA18                   INTEGER DEFAULT 0,
    ZIUA19                   INTEGER DEFAULT 0,
    ZIUA20                   INTEGER DEFAULT 0,
    ZIUA21                   INTEGER DEFAULT 0,
    ZIUA22                   INTEGER DEFAULT 0,
    ZIUA23                   INTEGER DEFAULT 0,
    ZIUA24                   INTEGER DEFAULT 0,
    ZIUA25                   INTEGER DEFAULT 0,
    ZIUA26                   INTEGER DEFAULT 0,
    ZIUA27                   INTEGER DEFAULT 0,
    ZIUA28                   INTEGER DEFAULT 0,
    ZIUA29                   INTEGER DEFAULT 0,
    ZIUA30                   INTEGER DEFAULT 0,
    ZIUA31                   INTEGER DEFAULT 0,
    ORESUPL50                INTEGER DEFAULT 0,
    ORESUPL100               INTEGER DEFAULT 0,
    ORENOAPTE                INTEGER DEFAULT 0,
    ALTEORE                  INTEGER DEFAULT 0,
    TOTAL15ZILE              INTEGER DEFAULT 0,
    TOTALORE                 INTEGER DEFAULT 0,
    TOTALNELUCRATE           INTEGER DEFAULT 0,
    TOTALLUCRATE             INTEGER DEFAULT 0,
    CODIHNA                  INTEGER DEFAULT 0,
    BOALAOBISNUITA           INTEGER DEFAULT 0,
    MATERNITATE              INTEGER DEFAULT 0,
    INVOIRI                  INTEGER DEFAULT 0,
    NEMOTIVAT                INTEGER DEFAULT 0,
    NRZILELUCR               INTEGER DEFAULT 0,
    NRZILENRLUCR             INTEGER DEFAULT 0,
    SIMBATA                  INTEGER DEFAULT 0,
    DUMINICA                 INTEGER DEFAULT 0,
    ALTESARB                 INTEGER DEFAULT 0,
    ORESUPLIMENTARE          INTEGER DEFAULT 0,
    ORESIMBATA               INTEGER DEFAULT 0,
    OREDUMINICA              INTEGER DEFAULT 0,
    OREALTSARB               INTEGER DEFAULT 0,
    ORESPORSIMBATA           INTEGER DEFAULT 0,
    ORESPORDUMINICA          INTEGER DEFAULT 0,
    ORESPORALTESARB          INTEGER DEFAULT 0,
    TOTAL15CO                INTEGER DEFAULT 0,
    TOTAL15BO                INTEGER DEFAULT 0,
    LIBERE                   INTEGER DEFAULT 0,
    BLOCAT                   VARCHAR(1),
    SOMAJTEHNIC              INTEGER DEFAULT 0,
    NRLUCRATENEW             INTEGER DEFAULT 0,
    NRMEDIUSALARIAT          DECIMAL(15,2) DEFAULT 0,
    NRORECC                  INTEGER DEFAULT 0,
    ORESUPLZILELUCRU         INTEGER DEFAULT 0
);

-- progres: Am creat  tabela PONTAJTIP{S}
CREATE TABLE PONTAJTIP{S} (
    ID                       INTEGER,
    IDANGAJAT                INTEGER NOT NULL,
    IDCOMPARTIMENT           INTEGER NOT NULL,
    ZI1                      INTEGER DEFAULT 0,
    ZI2                      INTEGER DEFAULT 0,
    ZI3                      INTEGER DEFAULT 0,
    ZI4                      INTEGER DEFAULT 0,
    ZI5                      INTEGER DEFAULT 0,
    ZI6                      INTEGER DEFAULT 0,
    ZI7                      INTEGER DEFAULT 0,
    ZI8                      INTEGER DEFAULT 0,
    ZI9                      INTEGER DEFAULT 0,
    ZI10                     INTEGER DEFAULT 0,
    ZI11                     INTEGER DEFAULT 0,
    ZI12                     INTEGER DEFAULT 0,
    ZI13                     INTEGER DEFAULT 0,
    ZI14                     INTEGER DEFAULT 0,
    ZI15                     INTEGER DEFAULT 0,
    ZI16                     INTEGER DEFAULT 0,
    ZI17                     INTEGER DEFAULT 0,
    ZI18                     INTEGER DEFAULT 0,
    ZI19                     INTEGER DEFAULT 0,
    ZI20                     INTEGER DEFAULT 0,
    ZI21                     INTEGER DEFAULT 0,
    ZI22                     INTEGER DEFAULT 0,
    ZI23                     INTEGER DEFAULT 0,
    ZI24                     INTEGER DEFAULT 0,
    ZI25                     INTEGER DEFAULT 0,
    ZI26                     INTEGER DEFAULT 0,
    ZI27                     INTEGER DEFAULT 0,
    ZI28                     INTEGER DEFAULT 0,
    ZI29                     INTEGER DEFAULT 0,
    ZI30                     INTEGER DEFAULT 0,
    ZI31                     INTEGER DEFAULT 0,
    ZILEDELEGATIE            INTEGER DEFAULT 0,
    ZILENASTERE              INTEGER DEFAULT 0,
    ZILECASATORIE            INTEGER DEFAULT 0,
    ZILEDECES                INTEGER DEFAULT 0,
    ZILERECUPERARE           INTEGER DEFAULT 0,
    BLOCAT                   VARCHAR(1),
    ZILEALTEORE              INTEGER DEFAULT 0
);

-- progres: Am creat  tabela RETINERI{S}
CREATE TABLE RETINERI{S} (
    IDRETINERE               INTEGER NOT NULL,
    RETINERE                 VARCHAR(100),
    VALOAREP                 DECIMAL(15,4) DEFAULT 0,
    MODDECALCUL              VARCHAR(100),
    IDMODCALCUL              INTEGER,
    IDNOTA                   INTEGER,
    IDCONTD                  INTEGER,
    IDCONTC                  INTEGER,
    BAZACALCUL               DECIMAL(15,4) DEFAULT 0,
    VALRETINERE              DECIMAL(15,4) DEFAULT 0,
    DESCRIERE                VARCHAR(100),
    IDPARTD                  INTEGER,
    IDPARTC                  INTEGER,
    IDANGAJAT                INTEGER,
    TIPRETINERE              VARCHAR(50),
    ACTIVA                   VARCHAR(1)
);

-- progres: Am creat  tabela SALARIATI{S}
CREATE TABLE SALARIATI{S} (
    ID                       INTEGER NOT NULL,
    MARCA                    INTEGER,
    NRCONTRACT               VARCHAR(50),
    DATACONTRACT             DATE,
    NUME                     VARCHAR(50),
    PRENUME                  VARCHAR(50),
    NUMESIPRENUME            VARCHAR(140),
    IDPROFESIE               INTEGER DEFAULT 0,
    IDFUNCTIE                INTEGER DEFAULT 0,
    IDCOMPARTIMENT           INTEGER DEFAULT 0,
    PROFESIE                 VARCHAR(50),
    FUNCTIE                  VARCHAR(50),
    COMPARTIMENT             VARCHAR(50),
    GRUPAMUNCA               VARCHAR(10),
    NORMA                    INTEGER DEFAULT 0,
    TIPVENIT                 VARCHAR(10),
    LOCCAS                   VARCHAR(50),
    FORMASALARIZARE          VARCHAR(50),
    NRZILECONCEDIU           INTEGER DEFAULT 0,
    CONTBANCAR               VARCHAR(70),
    BANCA                    VARCHAR(50),
    FILIALA                  VARCHAR(50),
    LOCBANCA                 VARCHAR(50),
    FORMAANGAJARE            VARCHAR(50),
    DETERMINATA              DATE,
    SALARIUTARIFAR           DECIMAL(15,2) DEFAULT 0,
    SALARIUNET               DECIMAL(15,2) DEFAULT 0,
    PLATASALARIU             VARCHAR(50),
    TIPCONTRACTMUNCA         VARCHAR(50),
    IDTIPCONTRACTMUNCA       INTEGER,
    ADRESA                   VARCHAR(150),
    ADRESAF                  VARCHAR(150),
    PRENUMEM                 VARCHAR(50),
    PRENUMET                 VARCHAR(50),
    CNP                      NUMERIC(13,0),
    VIRSTA                   INTEGER,
    INITIALAT                VARCHAR(5),
    CISERIE                  VARCHAR(5),
    CINUMAR                  VARCHAR(10),
    ELIBPOL                  VARCHAR(50),
    DATAELIB                 DATE,
    STCIVILA                 VARCHAR(20),
    STMILITAR                VARCHAR(20),
    DATANAS                  DATE,
    SEX                      VARCHAR(10),
    LOCNASTERE               VARCHAR(50),
    LOCALITATE               VARCHAR(50),
    LOCALITATEF              VARCHAR(50),
    JUDET                    VARCHAR(50),
    JUDETF                   VARCHAR(50),
    CODPOSTAL                VARCHAR(10),
    CODPOSTALF               VARCHAR(10),
    NRTEL                    VARCHAR(20),
    NRMOBIL                  VARCHAR(20),
    EMAIL                    VARCHAR(50),
    DATAANGAJARE             DATE,
    DATAANGAJARES            DATE,
    DATAINCETARII            DATE,
    ACTIV                    VARCHAR(1),
    ANINTRERUP               INTEGER DEFAULT 0,
    LUNAINTRERUP             INTEGER DEFAULT 0,
    ZILEINTRERUP             INTEGER DEFAULT 0,
    ANINTRERUPS              INTEGER DEFAULT 0,
    LUNAINTRERUPS            INTEGER DEFAULT 0,
    ZILEINTRERUPS            INTEGER DEFAULT 0,
    VECHIMEINMUNCAANI        INTEGER DEFAULT 0,
    VECHIMEINMUNCALUNI       INTEGER DEFAULT 0,
    VECHIMEINFIRMAANI        INTEGER DEFAULT 0,
    VECHIMEINFIRMALUNI       INTEGER DEFAULT 0,
    OBSERV                   VARCHAR(300),
    VECHI                    VARCHAR(1),
    FOTO                     BLOB SUB_TYPE 0 SEGMENT SIZE 80,
    NRZILECOEFECTUAT         INTEGER DEFAULT 0,
    IDPARTENER               INTEGER DEFAULT 0,
    VECHIMEINMUNCAZILE       INTEGER DEFAULT 0,
    VECHIMEINFIRMAZILE       INTEGER DEFAULT 0,
    ORESUPLIMENTARE1         DECIMAL(15,4) DEFAULT 0,
    ORESUPLIMENTARE2         DECIMAL(15,4) DEFAULT 0,
    ORENOAPTE                DECIMAL(15,4) DEFAULT 0,
    TRORESUPLIMENTARE        INTEGER DEFAULT 0,
    TRORESIMBATA             INTEGER DEFAULT 0,
    TROREDUMINICA            INTEGER DEFAULT 0,
    TRALTESARBATOR           INTEGER DEFAULT 0,
    CRESTCOPIL               VARCHAR(1),
    DEPARTAMENT              VARCHAR(50),
    IDDEPARTAMENT            INTEGER DEFAULT 0,
    SERIECARNET              VARCHAR(20),
    NRCARNET                 VARCHAR(20),
    SINDICAT                 VARCHAR(1),
    TARIFORA                 DECIMAL(15,4) DEFAULT 0,
    ISTARIFORA               SMALLINT,
    COEFCORECTIE             DECIMAL(15,6) DEFAULT 0,
    COEFCORECTIESUMEACORD    DECIMAL(15,6) DEFAULT 0,
    ISOREACORD               SMALLINT,
    SPORORE                  VARCHAR(1),
    OPERATOR                 VARCHAR(100),
    DATAOP                   DATE,
    ORAOP                    TIME,
    OPERATORMOD              VARCHAR(100),
    DATAOPMOD                DATE,
    ORAOPMOD                 TIME,
    PUNCTAJ                  DECIMAL(15,2) DEFAULT 0,
    IDCODCOR                 INTEGER DEFAULT 0,
    ISTUREWEEK               INTEGER DEFAULT 0,
    ISDEDUCERE               INTEGER DEFAULT 0,
    DATACRESTERE             DATE,
    DATAINASIG               DATE,
    DATAIESASIG              DATE,
    ASIGSCUTIT               INTEGER DEFAULT 0,
    ASIGSCUTITSIR            VARCHAR(50),
    CALCSALMINIM             INTEGER DEFAULT 0,
    TIPSALARIUMINIM          VARCHAR(50),
    IDTIPSALMINIM            INTEGER DEFAULT 0,
    CODD112                  INTEGER DEFAULT 0,
    PILONPENSII              INTEGER DEFAULT 0,
    CODEXCEPTIESALMIN        INTEGER,
    EXCEPTIESALMIN           VARCHAR(70),
    NRPERS2023               INTEGER DEFAULT 0,
    DEDUCERE2023             INTEGER DEFAULT 0,
    SUMASCUTITA              INTEGER DEFAULT 0,
    ECHIPA                   VARCHAR(100),
    CATEG                    VARCHAR(50),
    TIPSAL                   VARCHAR(25)
);

-- progres: Am creat  tabela SALARII{S}
CREATE TABLE SALARII{S} (
    ID                       INTEGER,
    MARCA                    INTEGER,
    SALREALIZAT              DECIMAL(15,4) DEFAULT 0,
    SALBRUT                  DECIMAL(15,4) DEFAULT 0,
    SALBAZA                  DECIMAL(15,4) DEFAULT 0,
    SALORA                   DECIMAL(15,4) DEFAULT 0,
    TOTALORE                 INTEGER DEFAULT 0,
    OREPONTATE               INTEGER DEFAULT 0,
    ORENORMATE               DECIMAL(15,4) DEFAULT 0,
    PLANREALIZAT             DECIMAL(15,4) DEFAULT 0,
    ZILELUCRU                INTEGER DEFAULT 0,
    NORMAORE                 INTEGER DEFAULT 0,
    NRORELUNA                INTEGER DEFAULT 0,
    ORESUPLIMENTARE1         INTEGER DEFAULT 0,
    ORESUPLIMENTARE2         INTEGER DEFAULT 0,
    ORENOAPTE                INTEGER DEFAULT 0,
    SPORORESUPLIMENTARE1     DECIMAL(15,4) DEFAULT 0,
    SPORORESUPLIMENTARE2     DECIMAL(15,4) DEFAULT 0,
    SPORORENOAPTE            DECIMAL(15,4) DEFAULT 0,
    ALTESPORURI              DECIMAL(15,4) DEFAULT 0,
    PREMIU                   DECIMAL(15,4) DEFAULT 0,
    PARTPROFIT               DECIMAL(15,4) DEFAULT 0,
    CO                       DECIMAL(15,4) DEFAULT 0,
    TARIFORACO               DECIMAL(15,4) DEFAULT 0,
    NRZILECO                 INTEGER DEFAULT 0,
    NRZILECM                 INTEGER DEFAULT 0,
    NRZILEPLATITSOC          INTEGER DEFAULT 0,
    NRZILEPLATITCAS          INTEGER DEFAULT 0,
    INVOIRI                  INTEGER DEFAULT 0,
    NEMOTIVATE               INTEGER DEFAULT 0,
    ZILECOPIL                INTEGER DEFAULT 0,
    NRZILESUSPENDARE         INTEGER DEFAULT 0,
    CMSOC                    DECIMAL(15,4) DEFAULT 0,
    CMCAS                    DECIMAL(15,4) DEFAULT 0,
    TOTALCM                  DECIMAL(15,4) DEFAULT 0,
    CASANGAJAT               DECIMAL(15,4) DEFAULT 0,
    SANANGAJAT               DECIMAL(15,4) DEFAULT 0,
    SOMAJANG                 DECIMAL(15,4) DEFAULT 0,
    CONTRIBUTIIANGAJAT       DECIMAL(15,4) DEFAULT 0,
    CASANGAJATOR             DECIMAL(15,4) DEFAULT 0,
    SANANGAJATOR             DECIMAL(15,4) DEFAULT 0,
    SOMAJANGAJATOR           DECIMAL(15,4) DEFAULT 0,
    ITM                      DECIMAL(15,4) DEFAULT 0,
    FONDGRSAL                DECIMAL(15,4) DEFAULT 0,
    FONDGRCM                 DECIMAL(15,4) DEFAULT 0,
    FONDGRACC                DECIMAL(15,4) DEFAULT 0,
    CONTRIBUTIIANGAJATOR     DECIMAL(15,4) DEFAULT 0,
    PCASANGAJAT              DECIMAL(15,4) DEFAULT 0,
    PSANANGAJAT              DECIMAL(15,4) DEFAULT 0,
    PSOMAJANG                DECIMAL(15,4) DEFAULT 0,
    PCASANGAJATOR            DECIMAL(15,4) DEFAULT 0,
    PSANANGAJATOR            DECIMAL(15,4) DEFAULT 0,
    PSOMAJANGAJATOR          DECIMAL(15,4) DEFAULT 0,
    PITM                     DECIMAL(15,4) DEFAULT 0,
    PFONDGRSAL               DECIMAL(15,4) DEFAULT 0,
    PFONDGRCM                DECIMAL(15,4) DEFAULT 0,
    PFONDGRACC               DECIMAL(15,4) DEFAULT 0,
    ICASANGAJAT              INTEGER DEFAULT 0,
    ISANANGAJAT              INTEGER DEFAULT 0,
    ISOMAJANG                INTEGER DEFAULT 0,
    ICASANGAJATOR            INTEGER DEFAULT 0,
    ISANANGAJATOR            INTEGER DEFAULT 0,
    ISOMAJANGAJATOR          INTEGER DEFAULT 0,
    IITM                     INTEGER DEFAULT 0,
    IFONDGRSAL               INTEGER DEFAULT 0,
    IFONDGRCM                INTEGER DEFAULT 0,
    IFONDGRACC               INTEGER DEFAULT 0,
    SALMINIM                 DECIMAL(15,4) DEFAULT 0,
    SALMEDIU                 DECIMAL(15,4) DEFAULT 0,
    DEDUCERE                 DECIMAL(15,4) DEFAULT 0,
    VENITBRUT                DECIMAL(15,4) DEFAULT 0,
    VENITBAZACALCUL          DECIMAL(15,4) DEFAULT 0,
    IMPOZIT                  DECIMAL(15,4) DEFAULT 0,
    VENITNET                 DECIMAL(15,4) DEFAULT 0,
    AVANS                    DECIMAL(15,4) DEFAULT 0,
    RETINERI                 DECIMAL(15,4) DEFAULT 0,
    RESTPLATA                DECIMAL(15,4) DEFAULT 0,
    TOTAL15ORE               INTEGER DEFAULT 0,
    TOTAL15CO                INTEGER DEFAULT 0,
    TOTAL15BO                INTEGER DEFAULT 0,
    BAZATARIFAR              DECIMAL(15,4) DEFAULT 0,
    AVANSCALC                DECIMAL(15,4) DEFAULT 0,
    NROREBAZA15              DECIMAL(15,4) DEFAULT 0,
    NROREBAZAAVANS           INTEGER DEFAULT 0,
    AVANSCALCDEF             DECIMAL(15,4) DEFAULT 0,
    NRPERSINTRETINERE        INTEGER DEFAULT 0,
    NRZILESOMAJ              INTEGER DEFAULT 0,
    SUMENEIMPOZITATE         DECIMAL(15,4) DEFAULT 0,
    RESTDEPLATA              DECIMAL(15,4) DEFAULT 0,
    AVANSDEPLATA             DECIMAL(15,4) DEFAULT 0,
    SPORORE                  VARCHAR(1),
    TOTZILECM                NUMERIC(9,0) DEFAULT 0,
    PENALIZARI               DECIMAL(15,4) DEFAULT 0,
    ALTEAVANSURI             DECIMAL(15,4) DEFAULT 0,
    PROCENTPREMII            DECIMAL(15,4) DEFAULT 0,
    BAZACALCNORMALA          DECIMAL(15,4) DEFAULT 0,
    BAZACALCPRIME            DECIMAL(15,4) DEFAULT 0,
    NRZILESOMAJTEHNIC        INTEGER DEFAULT 0,
    PROCENTSOMAJTEHNIC       DECIMAL(15,4) DEFAULT 0,
    BAZASOMAJTEHNIC          DECIMAL(15,4) DEFAULT 0,
    INDEMNIZATIESOMAJTEHNIC  DECIMAL(15,4) DEFAULT 0,
    COMPENSARECO             DECIMAL(15,4) DEFAULT 0,
    ALTECOMPENSARI           DECIMAL(15,4) DEFAULT 0,
    SINDICAT                 DECIMAL(15,4) DEFAULT 0,
    PSINDICAT                DECIMAL(15,4) DEFAULT 0,
    OREPONTATEREGIE          INTEGER DEFAULT 0,
    OREPONTATEACORD          INTEGER DEFAULT 0,
    SUMEACORD                NUMERIC(9,0) DEFAULT 0,
    ISOREACORD               SMALLINT,
    ISTARIFORA               SMALLINT,
    NRTICHETE                INTEGER DEFAULT 0,
    VALOARETICHETE           DECIMAL(15,2) DEFAULT 0,
    IMPOZITTICHETE           NUMERIC(9,0) DEFAULT 0,
    AVANTAJE                 DECIMAL(15,2) DEFAULT 0,
    COMPENSARI               DECIMAL(15,2) DEFAULT 0,
    BZCCASANGAJAT            DECIMAL(15,4) DEFAULT 0,
    BZCSANANGAJAT            DECIMAL(15,4) DEFAULT 0,
    BZCSOMANGAJAT            DECIMAL(15,4) DEFAULT 0,
    BZCCASANGAJATOR          DECIMAL(15,4) DEFAULT 0,
    BZCSANANGAJATOR          DECIMAL(15,4) DEFAULT 0,
    BZCSOMANGAJATOR          DECIMAL(15,4) DEFAULT 0,
    BZCFONDGRSAL             DECIMAL(15,4) DEFAULT 0,
    BZCFONDGRCM              DECIMAL(15,4) DEFAULT 0,
    BZCFONDGRACC             DECIMAL(15,4) DEFAULT 0,
    BZCITM                   DECIMAL(15,4) DEFAULT 0,
    BZCIMPOZIT               DECIMAL(15,4) DEFAULT 0,
    ASIGURARI                DECIMAL(15,2) DEFAULT 0,
    OREWEEKEND               INTEGER DEFAULT 0,
    ORESPOR                  INTEGER DEFAULT 0,
    REALIZATWEEKEND          DECIMAL(15,4) DEFAULT 0,
    REALIZATORESPOR          DECIMAL(15,4) DEFAULT 0,
    OREALTESARB              INTEGER DEFAULT 0,
    REALIZATALTESARB         DECIMAL(15,4) DEFAULT 0,
    DIURNA                   DECIMAL(15,4) DEFAULT 0,
    PIMPOZIT                 DECIMAL(15,4) DEFAULT 0,
    CALCSALMINIM             INTEGER DEFAULT 0,
    NRZILECALC               INTEGER DEFAULT 0,
    BAZACALCSALMINIM         DECIMAL(15,2) DEFAULT 0,
    BAZACALCSALSAN           DECIMAL(15,2) DEFAULT 0,
    PENSIECALC               DECIMAL(15,2) DEFAULT 0,
    SANATATECALC             DECIMAL(15,2) DEFAULT 0,
    DIFPENSIE                INTEGER DEFAULT 0,
    DIFSANATATE              INTEGER DEFAULT 0,
    DEDSANATATE              INTEGER DEFAULT 0,
    BAZACALCSANATATEDED      INTEGER DEFAULT 0,
    ASIGSCUTIT               INTEGER DEFAULT 0,
    ORESUPLIMENTARELUNA      INTEGER DEFAULT 0,
    SPORORESUPLIMLUNA        INTEGER DEFAULT 0,
    TOTALORECOBO             INTEGER DEFAULT 0,
    DIFOREFATANORMA          INTEGER DEFAULT 0,
    SUMADIFORE               INTEGER DEFAULT 0,
    PCASCONSTR               DECIMAL(15,4),
    CASCONSTR                DECIMAL(15,4),
    PCAMCONSTR               DECIMAL(15,4),
    CAMCONSTR                DECIMAL(15,4),
    IMPOZITSCUTITCONSTR      INTEGER,
    SANATATESCUTIT           INTEGER,
    BAZACALCONSTR            INTEGER,
    ISSCUTITCONSTR           INTEGER DEFAULT 0,
    NRZILESC                 INTEGER DEFAULT 0,
    INDEMNIZSC               INTEGER DEFAULT 0,
    NRZILESOMANT             INTEGER DEFAULT 0,
    SOMAJNEW                 INTEGER DEFAULT 0,
    BAZACCSOM                INTEGER DEFAULT 0,
    SALMEDSOMAJ              INTEGER DEFAULT 0,
    MEDZILSOMAJ              DECIMAL(15,2) DEFAULT 0,
    BAZACALC2020             INTEGER DEFAULT 0,
    CAS2020                  DECIMAL(15,4) DEFAULT 0,
    SAN2020                  DECIMAL(15,4) DEFAULT 0,
    IMPOZIT2020              INTEGER DEFAULT 0,
    NRZILELUCANT             INTEGER DEFAULT 0,
    MEDZILNICSP              DECIMAL(15,2) DEFAULT 0,
    CASSOM2020               DECIMAL(15,4) DEFAULT 0,
    SANSOM2020               DECIMAL(15,4) DEFAULT 0,
    IMPOZITSOM2020           DECIMAL(15,2) DEFAULT 0,
    DEDUCERE2020             INTEGER,
    ZILEBAZACALC             INTEGER DEFAULT 0,
    BAZACALCSUMESCUTITE      INTEGER DEFAULT 0,
    SUMESCUTITE              INTEGER DEFAULT 0,
    ISPILONPENSII            INTEGER DEFAULT 0,
    BAZACALCNEPLAFON         INTEGER DEFAULT 0,
    CASNEPLAFONAT            DECIMAL(15,2) DEFAULT 0,
    SANNEPLAFONAT            DECIMAL(15,2) DEFAULT 0,
    IMPOZITNEPLAFONAT        DECIMAL(15,2) DEFAULT 0,
    BAZACALCSALMIN           INTEGER DEFAULT 0,
    PREMIUBRUT               INTEGER DEFAULT 0,
    PROCENTBRUT              DECIMAL(15,4) DEFAULT 0,
    TARIFORANET              DECIMAL(15,4) DEFAULT 0,
    SALNETTARIFAR            INTEGER DEFAULT 0,
    COEFCM                   FLOAT DEFAULT 0,
    CMNET                    INTEGER DEFAULT 0,
    ALTESUMENET              INTEGER DEFAULT 0,
    REALIZATNET              INTEGER DEFAULT 0
);

-- progres: Am creat  tabela NOTECONTABILESAL{S}
CREATE TABLE NOTECONTABILESAL{S} (
    IDANGAJAT                INTEGER,
    ID                       INTEGER,
    DENUMIRE                 VARCHAR(100),
    IDCONTDEBIT              INTEGER,
    IDCONTCREDIT             INTEGER,
    IDCONTGEST               INTEGER,
    VALOARE                  DECIMAL(15,4) DEFAULT 0,
    IDNOTA                   INTEGER,
    IDCLASIF                 INTEGER,
    IDCENTRUCOST             INTEGER,
    IDPARTENER               INTEGER,
    OBSERVATII               VARCHAR(100),
    ISJURNAL                 VARCHAR(1)
);

-- progres: Am creat  tabela SP{S}
CREATE TABLE SP{S} (
    IDCONT                   INTEGER NOT NULL,
    IDPART                   INTEGER NOT NULL,
    POZITIA                  INTEGER NOT NULL,
    SOLDID                   DECIMAL(15,2) DEFAULT 0,
    SOLDIC                   DECIMAL(15,2) DEFAULT 0,
    RULAJPD                  DECIMAL(15,2) DEFAULT 0,
    RULAJPC                  DECIMAL(15,2) DEFAULT 0,
    RULAJCD                  DECIMAL(15,2) DEFAULT 0,
    RULAJCC                  DECIMAL(15,2) DEFAULT 0,
    TOTRULD                  DECIMAL(15,2) DEFAULT 0,
    TOTRULC                  DECIMAL(15,2) DEFAULT 0,
    TOTSUMED                 DECIMAL(15,2) DEFAULT 0,
    TOTSUMEC                 DECIMAL(15,2) DEFAULT 0,
    SOLDFD                   DECIMAL(15,2) DEFAULT 0,
    SOLDFC                   DECIMAL(15,2) DEFAULT 0,
    SOLDFDP                  DECIMAL(15,2) DEFAULT 0,
    SOLDFCP                  DECIMAL(15,2) DEFAULT 0
);

-- progres: Am creat  tabela SPORSALARIATI{S}
CREATE TABLE SPORSALARIATI{S} (
    ID                       INTEGER NOT NULL,
    IDSPOR                   INTEGER NOT NULL,
    BAZACALCUL               DECIMAL(15,4) DEFAULT 0,
    PROCENT                  DECIMAL(15,4) DEFAULT 0,
    VECHIME                  INTEGER DEFAULT 0,
    IDMODCALCUL              INTEGER DEFAULT 0,
    VALOARESPOR              DECIMAL(15,4) DEFAULT 0,
    IDANGAJAT                INTEGER NOT NULL,
    POZITIA                  INTEGER
);

SET TERM ^ ;

-- progres: Am creat  trigger-ul TR_INTRETINUTI{S}
CREATE TRIGGER TR_INTRETINUTI{S} FOR INTRETINUTI{S}
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF (NEW.ID IS NULL) THEN
    NEW.ID = GEN_ID(gintretinuti, 1);
END^

-- progres: Am creat  trigger-ul TRCONTRIBUTII{S}
CREATE TRIGGER TR_CONTRIBUTII{S} FOR CONTRIBUTII{S}
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF (NEW.ID IS NULL) THEN
    NEW.ID = GEN_ID(gcontributii, 1);
END^

-- progres: Am creat  trigger-ul TRJURNCONT{S}
CREATE TRIGGER TR_JURNCONT{S} FOR JURNCONT{S}
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF (NEW.ID IS NULL) THEN
    NEW.ID = GEN_ID(IDJURNCONT, 1);
END^

-- progres: Am creat  trigger-ul TRJURNGEST{S}
CREATE TRIGGER TR_JURNGEST{S} FOR JURNGEST{S}
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF (NEW.ID IS NULL) THEN
    NEW.ID = GEN_ID(IDJURNCONT, 1);
END^

-- progres: Am creat  trigger-ul TR_PONTAJ{S}
CREATE TRIGGER TR_PONTAJ{S} FOR PONTAJ{S}
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF (NEW.ID IS NULL) THEN
    NEW.ID = GEN_ID(GPONTAJ, 1);
END^

-- progres: Am creat  trigger-ul TR_RETINERI{S}
CREATE TRIGGER TR_RETINERI{S} FOR RETINERI{S}
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF (NEW.IDRETINERE IS NULL) THEN
    NEW.IDRETINERE = GEN_ID(GRETINERE, 1);
END^

-- progres: Am creat  trigger-ul TR_SPORSALARIATI{S}
CREATE TRIGGER TR_SPORSALARIATI{S} FOR SPORSALARIATI{S}
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF (NEW.ID IS NULL) THEN
    NEW.ID = GEN_ID(GSPORSALARIATI, 1);
END^

SET TERM ; ^

-- progres: Am creat  cheia primara pentru tabela BAZACALCSAL{S}
ALTER TABLE BAZACALCSAL{S} ADD CONSTRAINT PK_BAZACALCSAL{S}_1 PRIMARY KEY (IDANGAJAT);

-- progres: Am creat  cheia primara pentru tabela CONTRIBUTII{S}
ALTER TABLE CONTRIBUTII{S} ADD CONSTRAINT PK_CONTRIBUTII{S}_1 PRIMARY KEY (ID);

-- progres: Am creat  cheia primara pentru tabela JURNCONT{S}
ALTER TABLE JURNCONT{S} ADD CONSTRAINT PK_JURNCONT{S}_1 PRIMARY KEY (ID);

-- progres: Am creat  cheia primara pentru tabela JURNGEST{S}
ALTER TABLE JURNGEST{S} ADD CONSTRAINT PK_JURNGEST{S}_1 PRIMARY KEY (ID);

-- progres: Am creat  cheia primara pentru tabela NCONT{S}
ALTER TABLE NCONT{S} ADD CONSTRAINT PK_NCONT{S}_1 PRIMARY KEY (IDCONT);

-- progres: Am creat  cheia primara pentru tabela MIFIX{S}
ALTER TABLE MIFIX{S} ADD CONSTRAINT PK_MIFIX{S}_1 PRIMARY KEY (IDMIJLFIX);

-- progres: Am creat  cheia primara pentru tabela RETINERI{S}
ALTER TABLE RETINERI{S} ADD CONSTRAINT PK_RETINERI{S}_1 PRIMARY KEY (IDRETINERE);

-- progres: Am creat  cheia primara pentru tabela SALARIATI{S}
ALTER TABLE SALARIATI{S} ADD CONSTRAINT PK_SALARIATI{S}_1 PRIMARY KEY (ID);

-- progres: Am creat  cheia primara pentru tabela SP{S}
ALTER TABLE SP{S} ADD CONSTRAINT PK_SP{S}_1 PRIMARY KEY (IDCONT, IDPART);

-- progres: Am creat  cheia primara pentru tabela SPORSALARIATI{S}
ALTER TABLE SPORSALARIATI{S} ADD CONSTRAINT PK_SPORSALARIATI{S} PRIMARY KEY (ID);

-- progres: Am creat  cheia secundara pentru tabela INTRETINUTI in tabela SALARIATI{S}
ALTER TABLE INTRETINUTI{S} ADD CONSTRAINT FK_INTRETINUTI{S}_1 FOREIGN KEY (IDANGAJAT) REFERENCES SALARIATI{S} (ID) ON DELETE CASCADE ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela CONTRIBUTII in tabela NCONT{S}
ALTER TABLE CONTRIBUTII{S} ADD CONSTRAINT FK_CONTRIBUTII{S}_1 FOREIGN KEY (IDCONTD) REFERENCES NCONT (IDCONT) ON DELETE NO ACTION ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela CONTRIBUTII1 in tabela NCONT{S}
ALTER TABLE CONTRIBUTII{S} ADD CONSTRAINT FK_CONTRIBUTII{S}_2 FOREIGN KEY (IDCONTC) REFERENCES NCONT (IDCONT) ON DELETE NO ACTION ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela JURNCONT in tabela NCONT{S}
ALTER TABLE JURNCONT{S} ADD CONSTRAINT FK_JURNCONT{S}_1 FOREIGN KEY (IDCONTD) REFERENCES NCONT{S} (IDCONT) ON DELETE NO ACTION ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela JURNCONT1 in tabela NCONT{S}
ALTER TABLE JURNCONT{S} ADD CONSTRAINT FK_JURNCONT{S}_2 FOREIGN KEY (IDCONTC) REFERENCES NCONT{S} (IDCONT) ON DELETE NO ACTION ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela JURNCONT in tabela NOMNOTE{S}
ALTER TABLE JURNCONT{S} ADD CONSTRAINT FK_JURNCONT{S}_3 FOREIGN KEY (IDNOTA) REFERENCES NOMNOTE (IDNOTA) ON DELETE NO ACTION ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela JURNCONT in tabela PARTENERI{S}
ALTER TABLE JURNCONT{S} ADD CONSTRAINT FK_JURNCONT{S}_4 FOREIGN KEY (IDPARTD) REFERENCES PARTENERI (IDPARTENER) ON DELETE NO ACTION ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela JURNCONT1 in tabela PARTENERI{S}
ALTER TABLE JURNCONT{S} ADD CONSTRAINT FK_JURNCONT{S}_5 FOREIGN KEY (IDPARTC) REFERENCES PARTENERI (IDPARTENER) ON DELETE NO ACTION ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela JURNGEST in tabela CONTCLASIFICARE{S}
ALTER TABLE JURNGEST{S} ADD CONSTRAINT FK_JURNGEST{S}_10 FOREIGN KEY (IDCLASIFC) REFERENCES CONTCLASIFICARE (IDCLASIF) ON DELETE NO ACTION ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela JURNGEST1 in tabela CONTGESTIUNI{S}
ALTER TABLE JURNGEST{S} ADD CONSTRAINT FK_JURNGEST{S}_11 FOREIGN KEY (IDGESTC) REFERENCES CONTGESTIUNI (IDGESTIUNE) ON DELETE NO ACTION ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela JURNGEST2 in tabela PRODUSE{S}
ALTER TABLE JURNGEST{S} ADD CONSTRAINT FK_JURNGEST{S}_2 FOREIGN KEY (IDPRODD) REFERENCES PRODUSE (IDPROD) ON DELETE NO ACTION ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela JURNGEST3 in tabela PARTENERI{S}
ALTER TABLE JURNGEST{S} ADD CONSTRAINT FK_JURNGEST{S}_3 FOREIGN KEY (IDPARTD) REFERENCES PARTENERI (IDPARTENER) ON DELETE NO ACTION ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela JURNGEST4 in tabela PARTENERI{S}
ALTER TABLE JURNGEST{S} ADD CONSTRAINT FK_JURNGEST{S}_4 FOREIGN KEY (IDPARTC) REFERENCES PARTENERI (IDPARTENER) ON DELETE NO ACTION ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela JURNGEST5 in tabela CONTCLASIFICARE{S}
ALTER TABLE JURNGEST{S} ADD CONSTRAINT FK_JURNGEST{S}_5 FOREIGN KEY (IDCLASIFD) REFERENCES CONTCLASIFICARE (IDCLASIF) ON DELETE NO ACTION ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela JURNGEST6 in tabela CONTGESTIUNI{S}
ALTER TABLE JURNGEST{S} ADD CONSTRAINT FK_JURNGEST{S}_6 FOREIGN KEY (IDGESTD) REFERENCES CONTGESTIUNI (IDGESTIUNE) ON DELETE NO ACTION ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela JURNGEST7 in tabela CONTGEST{S}
ALTER TABLE JURNGEST{S} ADD CONSTRAINT FK_JURNGEST{S}_7 FOREIGN KEY (IDCONTD) REFERENCES CONTGEST (IDCONT) ON DELETE NO ACTION ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela JURNGEST8 in tabela PRODUSE{S}
ALTER TABLE JURNGEST{S} ADD CONSTRAINT FK_JURNGEST{S}_8 FOREIGN KEY (IDPRODC) REFERENCES PRODUSE (IDPROD) ON DELETE NO ACTION ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela JURNGEST9 in tabela CONTGEST{S}
ALTER TABLE JURNGEST{S} ADD CONSTRAINT FK_JURNGEST{S}_9 FOREIGN KEY (IDCONTC) REFERENCES CONTGEST (IDCONT) ON DELETE NO ACTION ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela MIFIX in tabela PRODUSE{S}
ALTER TABLE MIFIX{S} ADD CONSTRAINT FK_MIFIX{S}_1 FOREIGN KEY (IDPROD) REFERENCES PRODUSE (IDPROD) ON DELETE NO ACTION ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela MIFIX1 in tabela NCONT{S}
ALTER TABLE MIFIX{S} ADD CONSTRAINT FK_MIFIX{S}_2 FOREIGN KEY (IDCONTMF) REFERENCES NCONT{S} (IDCONT) ON DELETE NO ACTION ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela MIFIX2 in tabela NCONT{S}
ALTER TABLE MIFIX{S} ADD CONSTRAINT FK_MIFIX{S}_3 FOREIGN KEY (IDCONTAMO) REFERENCES NCONT{S} (IDCONT) ON DELETE NO ACTION ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela MIFIX in tabela CLASIFMF{S}
ALTER TABLE MIFIX{S} ADD CONSTRAINT FK_MIFIX{S}_4 FOREIGN KEY (IDCLASIF) REFERENCES CLASIFMF (IDCLASIF) ON DELETE NO ACTION ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela MIFIX3 in tabela PRODUSE{S}
ALTER TABLE MIFIX{S} ADD CONSTRAINT FK_MIFIX{S}_5 FOREIGN KEY (IDPRODGEST) REFERENCES PRODUSE (IDPROD) ON DELETE NO ACTION ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela PONTAJ in tabela SALARIATI{S}
ALTER TABLE PONTAJ{S} ADD CONSTRAINT FK_PONTAJ{S}_1 FOREIGN KEY (IDANGAJAT) REFERENCES SALARIATI{S} (ID) ON DELETE CASCADE ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela PONTAJ in tabela COMPARTIMENTE{S}
ALTER TABLE PONTAJ{S} ADD CONSTRAINT FK_PONTAJ{S}_2 FOREIGN KEY (IDCOMPARTIMENT) REFERENCES COMPARTIMENTE (ID) ON DELETE NO ACTION ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela PONTAJtim in tabela SALARIATI{S}
ALTER TABLE PONTAJTIP{S} ADD CONSTRAINT FK_PONTAJTIP{S}_1 FOREIGN KEY (IDANGAJAT) REFERENCES SALARIATI{S} (ID) ON DELETE CASCADE ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela RETINERI in tabela SALARIATI{S}
ALTER TABLE RETINERI{S} ADD CONSTRAINT FK_RETINERI{S}_1 FOREIGN KEY (IDANGAJAT) REFERENCES SALARIATI{S} (ID) ON DELETE CASCADE ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela BAZACALCSAL in tabela SALARIATI{S}
ALTER TABLE BAZACALCSAL{S} ADD CONSTRAINT FK_BAZACALCSAL{S}_1 FOREIGN KEY (IDANGAJAT) REFERENCES SALARIATI{S} (ID) ON DELETE CASCADE ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela RETINERI in tabela NCONT{S}
ALTER TABLE RETINERI{S} ADD CONSTRAINT FK_RETINERI{S}_2 FOREIGN KEY (IDCONTD) REFERENCES NCONT (IDCONT) ON DELETE NO ACTION ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela RETINERI1 in tabela NCONT{S}
ALTER TABLE RETINERI{S} ADD CONSTRAINT FK_RETINERI{S}_3 FOREIGN KEY (IDCONTC) REFERENCES NCONT (IDCONT) ON DELETE NO ACTION ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela RETINERI in tabela NOMNOTE{S}
ALTER TABLE RETINERI{S} ADD CONSTRAINT FK_RETINERI{S}_4 FOREIGN KEY (IDNOTA) REFERENCES NOMNOTE (IDNOTA) ON DELETE NO ACTION ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela RETINERI in tabela PARTENERI{S}
ALTER TABLE RETINERI{S} ADD CONSTRAINT FK_RETINERI{S}_5 FOREIGN KEY (IDPARTD) REFERENCES PARTENERI (IDPARTENER) ON DELETE NO ACTION ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela RETINERI2 in tabela PARTENERI{S}
ALTER TABLE RETINERI{S} ADD CONSTRAINT FK_RETINERI{S}_6 FOREIGN KEY (IDPARTC) REFERENCES PARTENERI (IDPARTENER) ON DELETE NO ACTION ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela SALARIATI in tabela PARTENERI{S}
ALTER TABLE SALARIATI{S} ADD CONSTRAINT FK_SALARIATI{S}_1 FOREIGN KEY (IDPARTENER) REFERENCES PARTENERI (IDPARTENER) ON DELETE NO ACTION ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela SALARIATI in tabela COMPARTIMENTE{S}
ALTER TABLE SALARIATI{S} ADD CONSTRAINT FK_SALARIATI{S}_2 FOREIGN KEY (IDCOMPARTIMENT) REFERENCES COMPARTIMENTE (ID) ON DELETE NO ACTION ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela SALARIATI in tabela COR{S}
ALTER TABLE SALARIATI{S} ADD CONSTRAINT FK_SALARIATI{S}_3 FOREIGN KEY (IDCODCOR) REFERENCES OCUPATII (ID) ON DELETE NO ACTION ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela SALARII in tabela SALARIATI{S}
ALTER TABLE SALARII{S} ADD CONSTRAINT FK_SALARII{S}_1 FOREIGN KEY (ID) REFERENCES SALARIATI{S} (ID) ON DELETE CASCADE ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela SP in tabela PARTENERI{S}
ALTER TABLE SP{S} ADD CONSTRAINT FK_SP{S}_3 FOREIGN KEY (IDPART) REFERENCES PARTENERI (IDPARTENER) ON DELETE CASCADE ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela SP in tabela NCONT{S}
ALTER TABLE SP{S} ADD CONSTRAINT FK_SP{S}_4 FOREIGN KEY (IDCONT) REFERENCES NCONT{S} (IDCONT) ON DELETE NO ACTION ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela SPORSALARIATI in tabela SPORURI{S}
ALTER TABLE SPORSALARIATI{S} ADD CONSTRAINT FK_SPORSALARIATI{S}_1 FOREIGN KEY (IDSPOR) REFERENCES SPORURI (IDSPOR) ON DELETE NO ACTION ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela SPORSALARIATI in tabela SALARIATI{S}
ALTER TABLE SPORSALARIATI{S} ADD CONSTRAINT FK_SPORSALARIATI{S}_2 FOREIGN KEY (IDANGAJAT) REFERENCES SALARIATI{S} (ID) ON DELETE CASCADE ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela NOTECONTABILESAL in tabela SALARIATI{S}
ALTER TABLE NOTECONTABILESAL{S} ADD CONSTRAINT FK_NOTECONTABILESAL{S}_1 FOREIGN KEY (IDANGAJAT) REFERENCES SALARIATI{S} (ID) ON DELETE CASCADE ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela NOTECONTABILESAL in tabela SALARIATI{S}
ALTER TABLE NOTECONTABILESAL{S} ADD CONSTRAINT FK_NOTECONTABILESAL{S}_2 FOREIGN KEY (IDCONTDEBIT) REFERENCES NCONT (IDCONT) ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela NOTECONTABILESAL in tabela SALARIATI{S}
ALTER TABLE NOTECONTABILESAL{S} ADD CONSTRAINT FK_NOTECONTABILESAL{S}_3 FOREIGN KEY (IDCONTCREDIT) REFERENCES NCONT (IDCONT) ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela NOTECONTABILESAL in tabela SALARIATI{S}
ALTER TABLE NOTECONTABILESAL{S} ADD CONSTRAINT FK_NOTECONTABILESAL{S}_4 FOREIGN KEY (IDCONTGEST) REFERENCES CONTGEST (IDCONT) ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela NOTECONTABILESAL in tabela SALARIATI{S}
ALTER TABLE NOTECONTABILESAL{S} ADD CONSTRAINT FK_NOTECONTABILESAL{S}_5 FOREIGN KEY (IDCLASIF) REFERENCES CONTCLASIFICARE (IDCLASIF) ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela NOTECONTABILESAL in tabela SALARIATI{S}
ALTER TABLE NOTECONTABILESAL{S} ADD CONSTRAINT FK_NOTECONTABILESAL{S}_6 FOREIGN KEY (IDCENTRUCOST) REFERENCES CONTGESTIUNI (IDGESTIUNE) ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela NOTECONTABILESAL in tabela SALARIATI{S}
ALTER TABLE NOTECONTABILESAL{S} ADD CONSTRAINT FK_NOTECONTABILESAL{S}_7 FOREIGN KEY (IDNOTA) REFERENCES NOMNOTE (IDNOTA) ON UPDATE CASCADE;

-- progres: Am creat  cheia secundara pentru tabela NOTECONTABILESAL in tabela SALARIATI{S}
ALTER TABLE NOTECONTABILESAL{S} ADD CONSTRAINT FK_NOTECONTABILESAL{S}_8 FOREIGN KEY (IDPARTENER) REFERENCES PARTENERI (IDPARTENER) ON UPDATE CASCADE;

-- progres: Am creat  indexul IDX_NCONT  pentru tabela NCONT{S}
CREATE UNIQUE INDEX IDX_NCONT{S}_1 ON NCONT{S} (DENCONT);

-- progres: Am creat  indexul IDX_NCONT1  pentru tabela NCONT{S}
CREATE INDEX IDX_NCONT{S}_2 ON NCONT{S} (DENUMIRE);

-- progres: Am creat  indexul IDX_NCONT2  pentru tabela NCONT{S}
CREATE INDEX IDX_NCONT{S}_3 ON NCONT{S} (PARINTE);

-- progres: Am creat  indexul IDX_NCONT3  pentru tabela NCONT{S}
CREATE INDEX IDX_NCONT{S}_4 ON NCONT{S} (CONTINCHIDSOLD);

-- progres: Am creat  indexul IDX_NCONT4  pentru tabela NCONT{S}
CREATE INDEX IDX_NCONT{S}_5 ON NCONT{S} (RELATIECONT);

-- progres: Am creat  indexul IDX_NCONT5  pentru tabela NCONT{S}
CREATE INDEX IDX_NCONT{S}_6 ON NCONT{S} (IDGESTIONAR);

-- progres: Am creat  indexul IDX_JURNCONT_NOTA  pentru tabela JURNCONT{S}
CREATE INDEX IDX_JURNCONT{S}_1 ON JURNCONT{S} (IDJURNCONT);

-- progres: Am creat  indexul IDX_JURNCONT_DOC  pentru tabela JURNCONT{S}
CREATE INDEX IDX_JURNCONT{S}_2 ON JURNCONT{S} (IDDOC);

-- progres: Am creat  indexul IDX_JURNGEST_NOTA  pentru tabela JURNGEST{S}
CREATE INDEX IDX_JURNGEST{S}_1 ON JURNGEST{S} (IDJURNCONT);

-- progres: Am creat  indexul IDX_SALARIATI_MARCA  pentru tabela SALARIATI{S}
CREATE UNIQUE INDEX IDX_SALARIATI{S}_M1 ON SALARIATI{S} (MARCA);

-- progres: Am creat  view  INTEROGAREFISACONT{S}
CREATE VIEW INTEROGAREFISACONT{S} (
    IDJURNCONT, IDNOTA, IDJURNAL, NRDOC, DATA, TIPDOC, IDCONTD, IDCONTC, IDCONT, IDPARTD, IDPARTC, IDPART,
    VALOARE, VALD, VALC, OBSERVATII, ISDELL, NRNOTA, DENCONT, DENUMIRE)
AS
SELECT a.IDJURNCONT, a.IDNOTA, a.IDJURNAL, a.NRDOC, a.DATA, a.TIPDOC, a.IDCONTD, a.IDCONTC, a.IDCONT,
       a.IDPARTD, a.IDPARTC, a.IDPART, a.VALOARE, a.VALD, a.VALC, a.OBSERVATII, a.ISDELL,
       b.NRNOTA, c.DENCONT, d.DENUMIRE
FROM JURNCONT{S} a
INNER JOIN NOMNOTE b ON a.IDNOTA = b.IDNOTA
INNER JOIN NCONT{S} c ON a.IDCONT = c.IDCONT
INNER JOIN PARTENERI d ON a.IDPART = d.IDPARTENER;

-- progres: Am creat  view  JURNALGEST{S}
CREATE OR ALTER VIEW JURNALGEST{S} (
    ID, IDJURNCONT, NRDOC, DATA, VALOARE, IDCOMANDA, CODBARE, IDCONTD, IDCLASIFD, IDGESTD, IDCONTC,
    IDCLASIFC, IDGESTC, ISCONTA, IDPARTD, IDPARTC,
    SIMBOLCONTD, SIMBOLCLASIFD, SIMBOLGESTD, DENCONTD, DENCLASIFD, DENGESTD,
    SIMBOLCONTC, SIMBOLCLASIFC, SIMBOLGESTC, DENCONTC, DENCLASIFC, DENGESTC,
    DENPARTD, DENPARTC, OBS, IDCONTDEBIT, IDCONTCREDIT, DENCONTDEBIT, DENCONTCREDIT,
    TIPDOCUMENT, IDDOC, CODDOC, OPERATOR, DATAOP, ORAOP)
AS
SELECT a.ID, a.IDJURNCONT, a.NRDOC, a.DATA, a.VALOARE, a.IDCOMANDA, a.CODBARE, a.IDCONTD, a.IDCLASIFD,
       a.IDGESTD, a.IDCONTC, a.IDCLASIFC, a.IDGESTC, a.ISCONTA, a.IDPARTD, a.IDPARTC,
       b.SIMBOL, c.SIMBOLC, d.SIMBOL, b.DENUMIRE, c.CLASIFICARE, d.DEN_GEST,
       f.SIMBOL, h.SIMBOLC, i.SIMBOL, f.DENUMIRE, h.CLASIFICARE, i.DEN_GEST,
       k.DENUMIRE, m.DENUMIRE, a.OBS, a.IDCONTDEBIT, a.IDCONTCREDIT, a1.DENCONT, a2.DENCONT,
       a.TIPDOCUMENT, a.IDDOC, a.CODDOC, a.OPERATOR, a.DATAOP, a.ORAOP
FROM JURNGEST{S} a
INNER JOIN CONTGEST b ON a.IDCONTD = b.IDCONT
INNER JOIN CONTCLASIFICARE c ON a.IDCLASIFD = c.IDCLASIF
INNER JOIN CONTGESTIUNI d ON a.IDGESTD = d.IDGESTIUNE
INNER JOIN CONTGEST f ON a.IDCONTC = f.IDCONT
INNER JOIN CONTCLASIFICARE h ON a.IDCLASIFC = h.IDCLASIF
INNER JOIN CONTGESTIUNI i ON a.IDGESTC = i.IDGESTIUNE
INNER JOIN PARTENERI k ON a.IDPARTD = k.IDPARTENER
INNER JOIN PARTENERI m ON a.IDPARTC = m.IDPARTENER
INNER JOIN NCONT a1 ON a.IDCONTDEBIT = a1.IDCONT
INNER JOIN NCONT a2 ON a.IDCONTCREDIT = a2.IDCONT;

SET TERM ^ ;

-- progres: Am creat  procedura  CALCSFP{S}
CREATE OR ALTER PROCEDURE CALCSFP{S}
AS
DECLARE VARIABLE IDCONT INTEGER;
DECLARE VARIABLE IDPART INTEGER;
DECLARE VARIABLE TIPCONT VARCHAR(15);
DECLARE VARIABLE SOLDID DECIMAL(15,2);
DECLARE VARIABLE SOLDIC DECIMAL(15,2);
DECLARE VARIABLE RULAJPD DECIMAL(15,2);
DECLARE VARIABLE RULAJPC DECIMAL(15,2);
DECLARE VARIABLE RULAJCD DECIMAL(15,2);
DECLARE VARIABLE RULAJCC DECIMAL(15,2);
DECLARE VARIABLE D DECIMAL(15,2);
DECLARE VARIABLE C DECIMAL(15,2);
DECLARE VARIABLE SOLDFD DECIMAL(15,2);
DECLARE VARIABLE SOLDFC DECIMAL(15,2);
BEGIN
  UPDATE SP{S} SET TOTRULD = 0, TOTRULC = 0, TOTSUMED = 0, TOTSUMEC = 0, SOLDFC = 0, SOLDFD = 0;
  FOR SELECT s.IDCONT, s.IDPART, n.TIPCONT,
             COALESCE(s.SOLDID, 0), COALESCE(s.SOLDIC, 0), COALESCE(s.RULAJPD, 0), COALESCE(s.RULAJPC, 0),
             COALESCE(s.RULAJCD, 0), COALESCE(s.RULAJCC, 0)
      FROM SP{S} s INNER JOIN NCONT{S} n ON s.IDCONT = n.IDCONT
      INTO :IDCONT, :IDPART, :TIPCONT, :SOLDID, :SOLDIC, :RULAJPD, :RULAJPC, :RULAJCD, :RULAJCC
  DO BEGIN
    D = SOLDID + RULAJPD + RULAJCD;
    C = SOLDIC + RULAJPC + RULAJCC;
    -- an account of any other type nets its balance like a two-sided one
    IF (TIPCONT = 'Activ') THEN BEGIN SOLDFD = D - C; SOLDFC = 0; END
    ELSE IF (TIPCONT = 'Pasiv') THEN BEGIN SOLDFC = C - D; SOLDFD = 0; END
    ELSE IF (C - D > 0) THEN BEGIN SOLDFC = C - D; SOLDFD = 0; END
    ELSE BEGIN SOLDFD = D - C; SOLDFC = 0; END
    UPDATE SP{S} SET TOTRULD = :RULAJPD + :RULAJCD, TOTRULC = :RULAJPC + :RULAJCC,
                     TOTSUMED = :D, TOTSUMEC = :C, SOLDFD = :SOLDFD, SOLDFC = :SOLDFC
      WHERE IDCONT = :IDCONT AND IDPART = :IDPART;
  END
  SUSPEND;
END^

-- progres: Am creat  procedura  CALCSOLDBALANTA{S}
CREATE OR ALTER PROCEDURE CALCSOLDBALANTA{S}
AS
DECLARE VARIABLE IDCONT INTEGER;
DECLARE VARIABLE TIPCONT VARCHAR(15);
DECLARE VARIABLE SOLDID DECIMAL(15,2);
DECLARE VARIABLE SOLDIC DECIMAL(15,2);
DECLARE VARIABLE RULAJPD DECIMAL(15,2);
DECLARE VARIABLE RULAJPC DECIMAL(15,2);
DECLARE VARIABLE RULAJCD DECIMAL(15,2);
DECLARE VARIABLE RULAJCC DECIMAL(15,2);
DECLARE VARIABLE D DECIMAL(15,2);
DECLARE VARIABLE C DECIMAL(15,2);
DECLARE VARIABLE SOLDFD DECIMAL(15,2);
DECLARE VARIABLE SOLDFC DECIMAL(15,2);
BEGIN
  UPDATE NCONT{S} SET TOTRULD = 0, TOTRULC = 0, TOTSUMED = 0, TOTSUMEC = 0, SOLDFC = 0, SOLDFD = 0;
  FOR SELECT IDCONT, TIPCONT,
             COALESCE(SOLDID, 0), COALESCE(SOLDIC, 0), COALESCE(RULAJPD, 0), COALESCE(RULAJPC, 0),
             COALESCE(RULAJCD, 0), COALESCE(RULAJCC, 0)
      FROM NCONT{S} WHERE IDCONT <> 0
      INTO :IDCONT, :TIPCONT, :SOLDID, :SOLDIC, :RULAJPD, :RULAJPC, :RULAJCD, :RULAJCC
  DO BEGIN
    D = SOLDID + RULAJPD + RULAJCD;
    C = SOLDIC + RULAJPC + RULAJCC;
    IF (TIPCONT = 'Activ') THEN BEGIN SOLDFD = D - C; SOLDFC = 0; END
    ELSE IF (TIPCONT = 'Pasiv') THEN BEGIN SOLDFC = C - D; SOLDFD = 0; END
    ELSE IF (C - D > 0) THEN BEGIN SOLDFC = C - D; SOLDFD = 0; END
    ELSE BEGIN SOLDFD = D - C; SOLDFC = 0; END
    UPDATE NCONT{S} SET TOTRULD = :RULAJPD + :RULAJCD, TOTRULC = :RULAJPC + :RULAJCC,
                        TOTSUMED = :D, TOTSUMEC = :C, SOLDFD = :SOLDFD, SOLDFC = :SOLDFC
      WHERE IDCONT = :IDCONT;
  END
  SUSPEND;
END^

-- progres: Am creat  procedura  CALCUL_RULAJEPART_{S}
CREATE OR ALTER PROCEDURE CALCUL_RULAJEPART_{S} (PARAM1 VARCHAR(3), PARAM2 VARCHAR(3))
AS
DECLARE VARIABLE IDCONT INTEGER;
DECLARE VARIABLE IDPART INTEGER;
DECLARE VARIABLE DEBIT DECIMAL(15,2);
DECLARE VARIABLE CREDIT DECIMAL(15,2);
BEGIN
  UPDATE SP{S} SET RULAJCD = 0, RULAJCC = 0;
  DELETE FROM SOLDPARTTMP;
  INSERT INTO SOLDPARTTMP (IDCONT, IDPART, DEBIT)
    SELECT j.IDCONTD, j.IDPARTD, SUM(j.VALOARE)
    FROM JURNCONT{S} j INNER JOIN NCONT{S} n ON j.IDCONTD = n.IDCONT
    WHERE n.ALTTIP LIKE :PARAM1 OR n.ALTTIP LIKE :PARAM2
    GROUP BY j.IDCONTD, j.IDPARTD;
  INSERT INTO SOLDPARTTMP (IDCONT, IDPART, CREDIT)
    SELECT j.IDCONTC, j.IDPARTC, SUM(j.VALOARE)
    FROM JURNCONT{S} j INNER JOIN NCONT{S} n ON j.IDCONTC = n.IDCONT
    WHERE n.ALTTIP LIKE :PARAM1 OR n.ALTTIP LIKE :PARAM2
    GROUP BY j.IDCONTC, j.IDPARTC;
  -- a side without movements counts as 0, not as an empty sum
  FOR SELECT IDCONT, IDPART, COALESCE(SUM(DEBIT), 0), COALESCE(SUM(CREDIT), 0)
      FROM SOLDPARTTMP GROUP BY IDCONT, IDPART
      INTO :IDCONT, :IDPART, :DEBIT, :CREDIT
  DO BEGIN
    IF (EXISTS (SELECT 1 FROM SP{S} WHERE IDCONT = :IDCONT AND IDPART = :IDPART)) THEN
      UPDATE SP{S} SET RULAJCD = :DEBIT, RULAJCC = :CREDIT WHERE IDCONT = :IDCONT AND IDPART = :IDPART;
    ELSE
      INSERT INTO SP{S} (IDCONT, IDPART, POZITIA, RULAJCD, RULAJCC) VALUES (:IDCONT, :IDPART, 1, :DEBIT, :CREDIT);
  END
  SUSPEND;
END^

-- progres: Am creat  procedura  CPSOLD{S}
CREATE OR ALTER PROCEDURE CPSOLD{S}
AS
DECLARE VARIABLE IDCONT INTEGER;
DECLARE VARIABLE SOLDID DECIMAL(15,2);
DECLARE VARIABLE SOLDIC DECIMAL(15,2);
DECLARE VARIABLE RULAJPD DECIMAL(15,2);
DECLARE VARIABLE RULAJPC DECIMAL(15,2);
BEGIN
  FOR SELECT IDCONT, COALESCE(SUM(SOLDID), 0), COALESCE(SUM(SOLDIC), 0),
             COALESCE(SUM(RULAJPD), 0), COALESCE(SUM(RULAJPC), 0)
      FROM SP{S} GROUP BY IDCONT
      INTO :IDCONT, :SOLDID, :SOLDIC, :RULAJPD, :RULAJPC
  DO
    UPDATE NCONT{S} SET SOLDID = :SOLDID, SOLDIC = :SOLDIC, RULAJPD = :RULAJPD, RULAJPC = :RULAJPC
      WHERE IDCONT = :IDCONT;
  SUSPEND;
END^

-- progres: Am creat  procedura  UPSOLDINIBIFUNCTIONAL{S}
CREATE OR ALTER PROCEDURE UPSOLDINIBIFUNCTIONAL{S}
AS
DECLARE VARIABLE IDCONT INTEGER;
DECLARE VARIABLE SOLDID DECIMAL(15,2);
DECLARE VARIABLE SOLDIC DECIMAL(15,2);
BEGIN
  FOR SELECT IDCONT, SOLDID, SOLDIC FROM NCONT{S}
      WHERE SOLDIC <> 0 AND SOLDID <> 0
      INTO :IDCONT, :SOLDID, :SOLDIC
  DO BEGIN
    IF (SOLDIC < SOLDID) THEN
      UPDATE NCONT{S} SET SOLDID = SOLDID - SOLDIC, SOLDIC = 0
        WHERE IDCONT = :IDCONT AND SOLDID > SOLDIC;
    ELSE
      UPDATE NCONT{S} SET SOLDIC = SOLDIC - SOLDID, SOLDID = 0
        WHERE IDCONT = :IDCONT AND SOLDID <= SOLDIC;
  END
  SUSPEND;
END^

-- progres: Am creat  procedura  JURNAL_CUMPARARI_{S}
CREATE OR ALTER PROCEDURE JURNAL_CUMPARARI_{S}
AS
DECLARE VARIABLE ID INTEGER;
DECLARE VARIABLE V6 DECIMAL(15,2);
DECLARE VARIABLE V15 DECIMAL(15,2);
DECLARE VARIABLE V18 DECIMAL(15,2);
DECLARE VARIABLE V19 DECIMAL(15,2);
DECLARE VARIABLE V28 DECIMAL(15,2);
DECLARE VARIABLE V32 DECIMAL(15,2);
DECLARE VARIABLE V34 DECIMAL(15,2);
BEGIN
  DELETE FROM JURNCUMPTMP_NOU;
  DELETE FROM JURNCUMP_NOU;
  INSERT INTO JURNCUMPTMP_NOU (IDJURNCONT, NRDOC, DATA, DENPART, CODFISC, IDPART, DECLARATIE, TOTALDOC, C6, C7, C9, C15, C17, C18, C19, C28, C29, C32, C33, C34, C35, C36, C37, C38, C39, C40, C41, C42, C43, C44, C45)
    SELECT j.IDJURNCONT, j.NRDOC, j.DATA, p.DENUMIRE, p.CODFISC, p.IDPARTENER, j.DECLARATIE,
           SUM(CASE WHEN j.IDJURNAL IN (6, 7, 9, 17, 18, 28, 29, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45) THEN j.VALOARE
                    WHEN j.IDJURNAL IN (15, 19) THEN -j.VALOARE ELSE 0 END),
           SUM(CASE WHEN j.IDJURNAL = 6 THEN j.VALOARE ELSE 0 END),
           SUM(CASE WHEN j.IDJURNAL = 7 THEN j.VALOARE ELSE 0 END),
           SUM(CASE WHEN j.IDJURNAL = 9 THEN j.VALOARE ELSE 0 END),
           SUM(CASE WHEN j.IDJURNAL = 15 THEN j.VALOARE ELSE 0 END),
           SUM(CASE WHEN j.IDJURNAL = 17 THEN j.VALOARE ELSE 0 END),
           SUM(CASE WHEN j.IDJURNAL = 18 THEN j.VALOARE ELSE 0 END),
           SUM(CASE WHEN j.IDJURNAL = 19 THEN j.VALOARE ELSE 0 END),
           SUM(CASE WHEN j.IDJURNAL = 28 THEN j.VALOARE ELSE 0 END),
           SUM(CASE WHEN j.IDJURNAL = 29 THEN j.VALOARE ELSE 0 END),
           SUM(CASE WHEN j.IDJURNAL = 32 THEN j.VALOARE ELSE 0 END),
           SUM(CASE WHEN j.IDJURNAL = 33 THEN j.VALOARE ELSE 0 END),
           SUM(CASE WHEN j.IDJURNAL = 34 THEN j.VALOARE ELSE 0 END),
           SUM(CASE WHEN j.IDJURNAL = 35 THEN j.VALOARE ELSE 0 END),
           SUM(CASE WHEN j.IDJURNAL = 36 THEN j.VALOARE ELSE 0 END),
           SUM(CASE WHEN j.IDJURNAL = 37 THEN j.VALOARE ELSE 0 END),
           SUM(CASE WHEN j.IDJURNAL = 38 THEN j.VALOARE ELSE 0 END),
           SUM(CASE WHEN j.IDJURNAL = 39 THEN j.VALOARE ELSE 0 END),
           SUM(CASE WHEN j.IDJURNAL = 40 THEN j.VALOARE ELSE 0 END),
           SUM(CASE WHEN j.IDJURNAL = 41 THEN j.VALOARE ELSE 0 END),
           SUM(CASE WHEN j.IDJURNAL = 42 THEN j.VALOARE ELSE 0 END),
           SUM(CASE WHEN j.IDJURNAL = 43 THEN j.VALOARE ELSE 0 END),
           SUM(CASE WHEN j.IDJURNAL = 44 THEN j.VALOARE ELSE 0 END),
           SUM(CASE WHEN j.IDJURNAL = 45 THEN j.VALOARE ELSE 0 END)
    FROM JURNCONT{S} j INNER JOIN PARTENERI p ON j.IDPARTC = p.IDPARTENER
    WHERE j.IDJURNAL IN (6, 7, 9, 15, 17, 18, 19, 28, 29, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45)
    GROUP BY j.IDJURNCONT, j.NRDOC, j.DATA, p.DENUMIRE, p.CODFISC, p.IDPARTENER, j.DECLARATIE;
  INSERT INTO JURNCUMP_NOU (ID, IDJURNCONT, NRDOC, DATA, DENPART, CODFISC, IDPART, DECLARATIE, TOTALDOC, C6, C7, C9, C15, C17, C18, C19, C28, C29, C32, C33, C34, C35, C36, C37, C38, C39, C40, C41, C42, C43, C44, C45)
    SELECT ROW_NUMBER() OVER (ORDER BY DATA, NRDOC, IDJURNCONT, IDPART),
           IDJURNCONT, NRDOC, DATA, DENPART, CODFISC, IDPART, DECLARATIE, SUM(TOTALDOC), SUM(C6), SUM(C7), SUM(C9), SUM(C15), SUM(C17), SUM(C18), SUM(C19), SUM(C28), SUM(C29), SUM(C32), SUM(C33), SUM(C34), SUM(C35), SUM(C36), SUM(C37), SUM(C38), SUM(C39), SUM(C40), SUM(C41), SUM(C42), SUM(C43), SUM(C44), SUM(C45)
    FROM JURNCUMPTMP_NOU
    GROUP BY IDJURNCONT, NRDOC, DATA, DENPART, CODFISC, IDPART, DECLARATIE;
  FOR SELECT ID, COALESCE(C15, 0), COALESCE(C6, 0), COALESCE(C28, 0), COALESCE(C32, 0) FROM JURNCUMP_NOU WHERE C15 <> 0
      INTO :ID, :V15, :V6, :V28, :V32
  DO BEGIN
    IF (V6 <> 0) THEN
      UPDATE JURNCUMP_NOU SET C6 = C6 - :V15 WHERE ID = :ID;
    ELSE IF (V28 <> 0) THEN
      UPDATE JURNCUMP_NOU SET C28 = C28 - :V15 WHERE ID = :ID;
    ELSE IF (V32 <> 0) THEN
      UPDATE JURNCUMP_NOU SET C32 = C32 - :V15 WHERE ID = :ID;
    ELSE
      UPDATE JURNCUMP_NOU SET C6 = C6 - :V15 WHERE ID = :ID;
  END
  FOR SELECT ID, COALESCE(C19, 0), COALESCE(C18, 0), COALESCE(C34, 0) FROM JURNCUMP_NOU WHERE C19 <> 0
      INTO :ID, :V19, :V18, :V34
  DO BEGIN
    IF (V18 <> 0) THEN
      UPDATE JURNCUMP_NOU SET C18 = C18 - :V19 WHERE ID = :ID;
    ELSE IF (V34 <> 0) THEN
      UPDATE JURNCUMP_NOU SET C34 = C34 - :V19 WHERE ID = :ID;
    ELSE
      UPDATE JURNCUMP_NOU SET C18 = C18 - :V19 WHERE ID = :ID;
  END
  SUSPEND;
END^

-- progres: Am creat  procedura  JURNAL_VINZARI_{S}
CREATE OR ALTER PROCEDURE JURNAL_VINZARI_{S}
AS
DECLARE VARIABLE ID INTEGER;
DECLARE VARIABLE V4 DECIMAL(15,2);
DECLARE VARIABLE V12 DECIMAL(15,2);
DECLARE VARIABLE V16 DECIMAL(15,2);
DECLARE VARIABLE V20 DECIMAL(15,2);
BEGIN
  DELETE FROM JURNVINZTMP_NOU;
  DELETE FROM JURNVINZ_NOU;
  INSERT INTO JURNVINZTMP_NOU (IDJURNCONT, NRDOC, DATA, DENPART, CODFISC, IDPART, DECLARATIE, TOTALDOC, C4, C5, C10, C11, C12, C13, C16, C20, C21, C22, C23, C24, C25, C26, C27)
    SELECT j.IDJURNCONT, j.NRDOC, j.DATA, p.DENUMIRE, p.CODFISC, p.IDPARTENER, j.DECLARATIE,
           SUM(CASE WHEN j.IDJURNAL IN (4, 5, 23, 24, 25, 26, 27, 10, 11, 12, 13, 21, 22) THEN j.VALOARE
                    WHEN j.IDJURNAL IN (16, 20) THEN -j.VALOARE ELSE 0 END),
           SUM(CASE WHEN j.IDJURNAL = 4 THEN j.VALOARE ELSE 0 END),
           SUM(CASE WHEN j.IDJURNAL = 5 THEN j.VALOARE ELSE 0 END),
           SUM(CASE WHEN j.IDJURNAL = 10 THEN j.VALOARE ELSE 0 END),
           SUM(CASE WHEN j.IDJURNAL = 11 THEN j.VALOARE ELSE 0 END),
           SUM(CASE WHEN j.IDJURNAL = 12 THEN j.VALOARE ELSE 0 END),
           SUM(CASE WHEN j.IDJURNAL = 13 THEN j.VALOARE ELSE 0 END),
           SUM(CASE WHEN j.IDJURNAL = 16 THEN j.VALOARE ELSE 0 END),
           SUM(CASE WHEN j.IDJURNAL = 20 THEN j.VALOARE ELSE 0 END),
           SUM(CASE WHEN j.IDJURNAL = 21 THEN j.VALOARE ELSE 0 END),
           SUM(CASE WHEN j.IDJURNAL = 22 THEN j.VALOARE ELSE 0 END),
           SUM(CASE WHEN j.IDJURNAL = 23 THEN j.VALOARE ELSE 0 END),
           SUM(CASE WHEN j.IDJURNAL = 24 THEN j.VALOARE ELSE 0 END),
           SUM(CASE WHEN j.IDJURNAL = 25 THEN j.VALOARE ELSE 0 END),
           SUM(CASE WHEN j.IDJURNAL = 26 THEN j.VALOARE ELSE 0 END),
           SUM(CASE WHEN j.IDJURNAL = 27 THEN j.VALOARE ELSE 0 END)
    FROM JURNCONT{S} j INNER JOIN PARTENERI p ON j.IDPARTD = p.IDPARTENER
    WHERE j.IDJURNAL IN (4, 5, 10, 11, 12, 13, 16, 20, 21, 22, 23, 24, 25, 26, 27)
    GROUP BY j.IDJURNCONT, j.NRDOC, j.DATA, p.DENUMIRE, p.CODFISC, p.IDPARTENER, j.DECLARATIE;
  INSERT INTO JURNVINZ_NOU (ID, IDJURNCONT, NRDOC, DATA, DENPART, CODFISC, IDPART, DECLARATIE, TOTALDOC, C4, C5, C10, C11, C12, C13, C16, C20, C21, C22, C23, C24, C25, C26, C27)
    SELECT ROW_NUMBER() OVER (ORDER BY DATA, NRDOC, IDJURNCONT, IDPART),
           IDJURNCONT, NRDOC, DATA, DENPART, CODFISC, IDPART, DECLARATIE, SUM(TOTALDOC), SUM(C4), SUM(C5), SUM(C10), SUM(C11), SUM(C12), SUM(C13), SUM(C16), SUM(C20), SUM(C21), SUM(C22), SUM(C23), SUM(C24), SUM(C25), SUM(C26), SUM(C27)
    FROM JURNVINZTMP_NOU
    GROUP BY IDJURNCONT, NRDOC, DATA, DENPART, CODFISC, IDPART, DECLARATIE;
  FOR SELECT ID, COALESCE(C16, 0), COALESCE(C4, 0) FROM JURNVINZ_NOU WHERE C16 <> 0
      INTO :ID, :V16, :V4
  DO BEGIN
    IF (V4 <> 0) THEN
      UPDATE JURNVINZ_NOU SET C4 = C4 - :V16 WHERE ID = :ID;
    ELSE
      UPDATE JURNVINZ_NOU SET C4 = C4 - :V16 WHERE ID = :ID;
  END
  FOR SELECT ID, COALESCE(C20, 0), COALESCE(C12, 0) FROM JURNVINZ_NOU WHERE C20 <> 0
      INTO :ID, :V20, :V12
  DO BEGIN
    IF (V12 <> 0) THEN
      UPDATE JURNVINZ_NOU SET C12 = C12 - :V20 WHERE ID = :ID;
    ELSE
      UPDATE JURNVINZ_NOU SET C12 = C12 - :V20 WHERE ID = :ID;
  END
  SUSPEND;
END^

-- progres: Am creat  procedura  RULPARINTI{S}
CREATE OR ALTER PROCEDURE RULPARINTI{S}
AS
DECLARE VARIABLE NIVEL INTEGER;
DECLARE VARIABLE IDCONT INTEGER;
BEGIN
  SELECT MAX(NIVEL) FROM NCONT{S} WHERE FELCONT = 'P' INTO :NIVEL;
  IF (NIVEL IS NULL) THEN
    NIVEL = -1;
  -- children first, so a parent adds up sub-parents already summed
  WHILE (NIVEL >= 0) DO
  BEGIN
    FOR SELECT IDCONT FROM NCONT{S} WHERE FELCONT = 'P' AND NIVEL = :NIVEL INTO :IDCONT
    DO
      UPDATE NCONT{S} p SET
        SOLDID = (SELECT COALESCE(SUM(c.SOLDID), 0) FROM NCONT{S} c WHERE c.PARINTE = :IDCONT AND c.PARINTE <> 0),
        SOLDIC = (SELECT COALESCE(SUM(c.SOLDIC), 0) FROM NCONT{S} c WHERE c.PARINTE = :IDCONT AND c.PARINTE <> 0),
        RULAJCD = (SELECT COALESCE(SUM(c.RULAJCD), 0) FROM NCONT{S} c WHERE c.PARINTE = :IDCONT AND c.PARINTE <> 0),
        RULAJCC = (SELECT COALESCE(SUM(c.RULAJCC), 0) FROM NCONT{S} c WHERE c.PARINTE = :IDCONT AND c.PARINTE <> 0),
        RULAJPD = (SELECT COALESCE(SUM(c.RULAJPD), 0) FROM NCONT{S} c WHERE c.PARINTE = :IDCONT AND c.PARINTE <> 0),
        RULAJPC = (SELECT COALESCE(SUM(c.RULAJPC), 0) FROM NCONT{S} c WHERE c.PARINTE = :IDCONT AND c.PARINTE <> 0)
      WHERE p.IDCONT = :IDCONT;
    NIVEL = NIVEL - 1;
  END
  SUSPEND;
END^

-- progres: Am creat  procedura  UPSOLDCONT{S}
CREATE OR ALTER PROCEDURE UPSOLDCONT{S}
AS
DECLARE VARIABLE IDCONT INTEGER;
DECLARE VARIABLE TOTRULD DECIMAL(15,2);
DECLARE VARIABLE TOTRULC DECIMAL(15,2);
DECLARE VARIABLE SOLDID DECIMAL(15,2);
DECLARE VARIABLE SOLDIC DECIMAL(15,2);
BEGIN
  UPDATE NCONT{S} SET SOLDIC = 0, SOLDID = 0, RULAJPC = 0, RULAJPD = 0;
  FOR SELECT IDCONT, TOTRULD, TOTRULC, SOLDID, SOLDIC FROM NCONT{P}
      INTO :IDCONT, :TOTRULD, :TOTRULC, :SOLDID, :SOLDIC
  DO
    UPDATE NCONT{S} SET RULAJPD = :TOTRULD, RULAJPC = :TOTRULC, SOLDID = :SOLDID, SOLDIC = :SOLDIC
      WHERE IDCONT = :IDCONT;
  SUSPEND;
END^

-- progres: Am creat  procedura  UPSOLDP{S}
CREATE OR ALTER PROCEDURE UPSOLDP{S}
AS
DECLARE VARIABLE IDCONT INTEGER;
DECLARE VARIABLE IDPART INTEGER;
DECLARE VARIABLE TOTRULD DECIMAL(15,2);
DECLARE VARIABLE TOTRULC DECIMAL(15,2);
DECLARE VARIABLE SOLDID DECIMAL(15,2);
DECLARE VARIABLE SOLDIC DECIMAL(15,2);
BEGIN
  FOR SELECT IDCONT, IDPART, TOTRULD, TOTRULC, SOLDID, SOLDIC FROM SP{P}
      INTO :IDCONT, :IDPART, :TOTRULD, :TOTRULC, :SOLDID, :SOLDIC
  DO BEGIN
    IF (EXISTS (SELECT 1 FROM SP{S} WHERE IDCONT = :IDCONT AND IDPART = :IDPART)) THEN
      UPDATE SP{S} SET RULAJPD = :TOTRULD, RULAJPC = :TOTRULC, SOLDID = :SOLDID, SOLDIC = :SOLDIC
        WHERE IDCONT = :IDCONT AND IDPART = :IDPART;
    ELSE
      INSERT INTO SP{S} (IDCONT, IDPART, POZITIA, RULAJPD, RULAJPC, SOLDID, SOLDIC)
        VALUES (:IDCONT, :IDPART, 1, :TOTRULD, :TOTRULC, :SOLDID, :SOLDIC);
  END
  SUSPEND;
END^

-- doar: ianuarie
-- progres: Am creat  procedura  UPSOLDINI{S}
CREATE OR ALTER PROCEDURE UPSOLDINI{S}
AS
DECLARE VARIABLE IDCONT INTEGER;
DECLARE VARIABLE SOLDFD DECIMAL(15,2);
DECLARE VARIABLE SOLDFC DECIMAL(15,2);
BEGIN
  UPDATE NCONT{S} SET SOLDIC = 0, SOLDID = 0, RULAJPC = 0, RULAJPD = 0;
  FOR SELECT IDCONT, SOLDFD, SOLDFC FROM NCONT{P}
      INTO :IDCONT, :SOLDFD, :SOLDFC
  DO
    UPDATE NCONT{S} SET SOLDID = :SOLDFD, SOLDIC = :SOLDFC WHERE IDCONT = :IDCONT;
  SUSPEND;
END^

SET TERM ; ^

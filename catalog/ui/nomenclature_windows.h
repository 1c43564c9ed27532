#pragma once
// The nomenclatures of the ribbon that are the shared register over their
// table as it is (the tables and messages in catalog/nomenclature_tables.h).

#include "catalog/ui/nomenclature_register.h"

namespace catalog {

// "Dosar grupe destinatie": destinations of customer orders (GRUPAREDESTINATIE).
class TForm20 : public NomenclatureRegister {
    Q_OBJECT
public:
    explicit TForm20(shell::Services& services, QWidget* parent = nullptr);
};

// "Dosar compartimente aprovizionare": procurement departments (APROVCOMP).
class TForm36 : public NomenclatureRegister {
    Q_OBJECT
public:
    explicit TForm36(shell::Services& services, QWidget* parent = nullptr);
};

// "Nomenclatoare incadrari": classifications of receptions and purchases (INCADRARIVANZARI).
class TForm700 : public NomenclatureRegister {
    Q_OBJECT
public:
    explicit TForm700(shell::Services& services, QWidget* parent = nullptr);
};

// "Nomenclatoare incadrari vanzari": sales classifications (INCADRARIVANZARINEW).
class TForm78 : public NomenclatureRegister {
    Q_OBJECT
public:
    explicit TForm78(shell::Services& services, QWidget* parent = nullptr);
};

// "Dosar status-uri factura": invoice statuses (STATUSFACTURI).
class TForm773 : public NomenclatureRegister {
    Q_OBJECT
public:
    explicit TForm773(shell::Services& services, QWidget* parent = nullptr);
};

// "Nomenclator locatii echipamente IT" (LOCATIIECHIPAENTE).
class TForm92 : public NomenclatureRegister {
    Q_OBJECT
public:
    explicit TForm92(shell::Services& services, QWidget* parent = nullptr);
};

// "Nomenclator configuri stocuri importante": one configuration per item (CONFIGARTICOLE).
class TForm914 : public NomenclatureRegister {
    Q_OBJECT
public:
    explicit TForm914(shell::Services& services, QWidget* parent = nullptr);
};

// "Dosar operatori utilaje": the CNC operators (OPERATORICNC), added in section "CNC".
class TForm692 : public NomenclatureRegister {
    Q_OBJECT
public:
    explicit TForm692(shell::Services& services, QWidget* parent = nullptr);
};

// "Nomenclator categorii costuri" (CATEGOFERTARE), also the cost-category picker
// "TForm973": its rows hand back ID, DENCATEGORIE, GRUPCATEG and ARHIVAT.
class TForm973 : public NomenclatureRegister {
    Q_OBJECT
public:
    explicit TForm973(shell::Services& services, QWidget* parent = nullptr);
};

} // namespace catalog

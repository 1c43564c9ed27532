#pragma once
// TForm416 "Nomeclator Zone/Grupare vanzari" and TForm351 "Dosar grupe clienti".

#include "catalog/ui/nomenclature_register.h"

namespace catalog {

class TForm416 : public NomenclatureRegister {
    Q_OBJECT
public:
    explicit TForm416(shell::Services& services, QWidget* parent = nullptr);
};

class TForm351 : public NomenclatureRegister {
    Q_OBJECT
public:
    explicit TForm351(shell::Services& services, QWidget* parent = nullptr);
};

} // namespace catalog

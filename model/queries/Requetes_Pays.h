#pragma once
// Holds the country table and the tables of the persons that point to a
// country (students, the ministry's students, guardians, teachers); it has no
// operation of its own yet.

#include "store/xi/BaseXi.h"

namespace vsm {

class TXiEleve;
class TXiEleveGEP;
class TXiPays;
class TXiProfesseur;
class TXiResponsable;

class TRequetesPays : public TRequetesXi {
public:
    TRequetesPays(TBaseXi* ABase, TXiPays* AXiPays, TXiEleve* AXiEleve, TXiEleveGEP* AXiEleveGEP,
                  TXiResponsable* AXiResponsable, TXiProfesseur* AXiProfesseur);

private:
    [[maybe_unused]] TXiPays* FXiPays;
    [[maybe_unused]] TXiEleve* FXiEleve;
    [[maybe_unused]] TXiEleveGEP* FXiEleveGEP;
    [[maybe_unused]] TXiResponsable* FXiResponsable;
    [[maybe_unused]] TXiProfesseur* FXiProfesseur;
};

} // namespace vsm

#pragma once
// The resources settings of a school base, as far as the tables read them:
// the service quota a new teacher starts with (the country's default, 18 hours
// in France, in a base whose settings were never changed).

#include "core/calendar/Duree.h"
#include "model/settings/ParametresSelonPays.h"

namespace vsm {

class TParametresRessources {
public:
    TypeDuree GetQuotiteProfesseurParDefaut() const { return FQuotiteProfesseurParDefaut; }
    void SetQuotiteProfesseurParDefaut(TypeDuree AValeur) { FQuotiteProfesseurParDefaut = AValeur; }

private:
    TypeDuree FQuotiteProfesseurParDefaut = ParametresSelonPays().QuotiteProfesseurParDefautDef;
};

} // namespace vsm

#pragma once
// The stored forms of the web space's calendar events
// (model/stored/decl/Internet.toml).

#include "model/stored/decl/Internet.h"

namespace vsm {

// The author of an event or a news item, one way or the other (ALecture:
// ident to number): none for the administration; for the staff, the teachers
// and, with AAvecInspecteur, the inspectors, the person in the table of that
// kind, 0 being an error; any other kind gives 0 and "Individu inexistant".
uint32_t ConvertirAuteurInternet(const TNetXi& ANet, const char16_t* AClasseNet, bool ALecture,
                                 TypeGenreIndividu AGenre, bool AAvecInspecteur, uint32_t AValeur,
                                 IPtr<IErreur>& AErreur);

class TNetInternetEvenement : public TNetInternetEvenement_Base {
public:
    using TNetInternetEvenement_Base::TNetInternetEvenement_Base;

protected:
    void CompleterLecture(const TypeNetInternetEvenement& ASource, TypeInternetEvenement& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
    void CompleterEcriture(const TypeInternetEvenement& ASource, TypeNetInternetEvenement& ADestination,
                           IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm

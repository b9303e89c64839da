#pragma once
// The stored forms of the families (model/stored/decl/FamillesEtiquettesFilieres.toml):
// older files held one kind per family and let two families share a name.

#include "model/stored/decl/FamillesEtiquettesFilieres.h"

namespace vsm {

class TXiFamille;

// ALibelle, else the first of ALibelle_1, ALibelle_1_2, ALibelle_1_2_3... no
// family of the table bears; the search gives up (and answers the last
// candidate) after a bounded number of tries.
QString NomFamilleUnique(TXiFamille* AFamilles, const QString& ALibelle);

// The one kind (a set of one member, bit n for kind n) of a family of the older timetable and grades files.
uint8_t GenresFamilleTEVAvantAmberon(uint8_t AGenre);
uint8_t GenresFamilleKORAvantAmberon(uint8_t AGenre);

class TNetFamilleTEVAvantAmberon : public TNetFamilleTEVAvantAmberon_Base {
public:
    using TNetFamilleTEVAvantAmberon_Base::TNetFamilleTEVAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetFamilleTEVAvantAmberon& ASource, TypeFamille& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

class TNetFamilleKORAvantAmberon : public TNetFamilleKORAvantAmberon_Base {
public:
    using TNetFamilleKORAvantAmberon_Base::TNetFamilleKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetFamilleKORAvantAmberon& ASource, TypeFamille& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm

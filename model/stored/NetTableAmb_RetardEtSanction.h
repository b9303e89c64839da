#pragma once
// The stored forms of the postponements of punishments, of lateness and of
// sanctions (model/stored/decl/RetardsEtSanctions.toml): what the sanctions'
// layouts cannot say as data.

#include "model/stored/decl/RetardsEtSanctions.h"

namespace vsm {

// The days of an old sanction's duration given in days, weeks (7 days) or
// months (30 days); 0 for another unit.
float NombreDeJoursSanctionAncienne(float ADuree, uint8_t AGenreDuree);

// The person who asked: nobody for the administration; a staff member or a
// teacher is found (required) in the table of their kind; any other kind
// names nobody, with the error "Individu inexistant". Both ways.
class TNetSanction : public TNetSanction_Base {
public:
    using TNetSanction_Base::TNetSanction_Base;

protected:
    void CompleterLecture(const TypeNetSanction& ASource, TypeSanction& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
    void CompleterEcriture(const TypeSanction& ASource, TypeNetSanction& ADestination, IPtr<IErreur>& AErreur,
                           uint8_t AGenre) override;
};

// Bases before 23: no web publication.
class TNetSanctionAmbAvant23_0_0 : public TNetSanctionAmbAvant23_0_0_Base {
public:
    using TNetSanctionAmbAvant23_0_0_Base::TNetSanctionAmbAvant23_0_0_Base;

protected:
    void CompleterLecture(const TypeNetSanctionAmbAvant23_0_0& ASource, TypeSanction& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Bases before 22: asked by the administration, effective on the request
// date, the duration turned into days.
class TNetSanctionAmberonAvant22_0_0 : public TNetSanctionAmberonAvant22_0_0_Base {
public:
    using TNetSanctionAmberonAvant22_0_0_Base::TNetSanctionAmberonAvant22_0_0_Base;

protected:
    void CompleterLecture(const TypeNetSanctionAmberonAvant22_0_0& ASource, TypeSanction& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Gradebook files before 20: as above; a sanction without student is no
// error, and is set aside (recorded, not read) when its student went to the
// history.
class TNetSanctionKORAvantAmberon : public TNetSanctionKORAvantAmberon_Base {
public:
    using TNetSanctionKORAvantAmberon_Base::TNetSanctionKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetSanctionKORAvantAmberon& ASource, TypeSanction& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Gradebook files before 12: as above, the staff member being an old agent
// translated into one.
class TNetSanctionKORAvant12_0_0 : public TNetSanctionKORAvant12_0_0_Base {
public:
    using TNetSanctionKORAvant12_0_0_Base::TNetSanctionKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetSanctionKORAvant12_0_0& ASource, TypeSanction& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm

#pragma once
// The stored forms of the letters sent (model/stored/decl/LettresEnvoyees.toml):
// the addressee and the person concerned translated by their kind, and the
// older layouts with their former numbering of person kinds.

#include "model/stored/decl/LettresEnvoyees.h"
#include "model/tables/Type_GenreIndividuMessage.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

// The text of the error of a former person kind without table.
inline constexpr const char16_t* ErreurGenreDestinataireInexistant = u"Genre destinataire inexistant !";

// The kinds of person of the oldest grades files (the stored GenreRessource):
// 0 student, 1 teacher, 2 guardian, 3 internship supervisor, 4 staff, 5
// inspector; any other value a teacher.
TypeGenreIndividuMessage GenreIndividuMessageKORAvant12(uint8_t AGenreRessource);

class TNetLettreEnvoyeeCP : public TNetLettreEnvoyeeCP_Base {
public:
    using TNetLettreEnvoyeeCP_Base::TNetLettreEnvoyeeCP_Base;

    // The addressee and the person concerned, each in the table the base
    // associates with the low byte of its kind, 0 being no error; a kind
    // without table (the education authority) leaves the value as the
    // target record holds it.
    virtual void ConvertirIndividusNetVersType(const TypeNetLettreEnvoyeeCP& ASource, TypeLettreEnvoyeeCP& ADestination,
                                               IPtr<IErreur>& AErreur);
    virtual void ConvertirIndividusTypeVersNet(const TypeLettreEnvoyeeCP& ASource, TypeNetLettreEnvoyeeCP& ADestination,
                                               IPtr<IErreur>& AErreur);

protected:
    void CompleterLecture(const TypeNetLettreEnvoyeeCP& ASource, TypeLettreEnvoyeeCP& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
    void CompleterEcriture(const TypeLettreEnvoyeeCP& ASource, TypeNetLettreEnvoyeeCP& ADestination,
                           IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Grades files before 12. The name of the person concerned and the class of
// a student are not rebuilt (left empty).
class TNetLettreEnvoyeeCPKORAvant12_0_0 : public TNetLettreEnvoyeeCPKORAvant12_0_0_Base {
public:
    using TNetLettreEnvoyeeCPKORAvant12_0_0_Base::TNetLettreEnvoyeeCPKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetLettreEnvoyeeCPKORAvant12_0_0& ASource, TypeLettreEnvoyeeCP& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Grades files before 20.
class TNetLettreEnvoyeeCPKORAvant20_0_0 : public TNetLettreEnvoyeeCPKORAvant20_0_0_Base {
public:
    using TNetLettreEnvoyeeCPKORAvant20_0_0_Base::TNetLettreEnvoyeeCPKORAvant20_0_0_Base;

protected:
    void CompleterLecture(const TypeNetLettreEnvoyeeCPKORAvant20_0_0& ASource, TypeLettreEnvoyeeCP& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Timetable files before 20: the council's chairmen and other participants
// are found through the translators their own tables left.
class TNetLettreEnvoyeeCPTEVAvant20_0_0 : public TNetLettreEnvoyeeCPTEVAvant20_0_0_Base {
public:
    using TNetLettreEnvoyeeCPTEVAvant20_0_0_Base::TNetLettreEnvoyeeCPTEVAvant20_0_0_Base;

protected:
    void CompleterLecture(const TypeNetLettreEnvoyeeCPTEVAvant20_0_0& ASource, TypeLettreEnvoyeeCP& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// The names the other layers know these forms by.
using TNetLettreEnvoyee = TNetLettreEnvoyeeCP;
using TNetLettreEnvoyeeKORAvant12_0_0 = TNetLettreEnvoyeeCPKORAvant12_0_0;
using TNetLettreEnvoyeeKORAvant20_0_0 = TNetLettreEnvoyeeCPKORAvant20_0_0;
using TNetLettreEnvoyeeTEVAvant20_0_0 = TNetLettreEnvoyeeCPTEVAvant20_0_0;
using TInstanciateurLettreEnvoyee = TInstanciateurLettreEnvoyeeCP;

} // namespace vsm

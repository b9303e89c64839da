#pragma once
// The stored forms of the classes: what their layouts cannot say as data
// (model/stored/decl/Classes.toml), and the manager of the built-in empty
// class.

#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/Classes.h"

namespace vsm {

// The current layout. The level and the transcript template are required
// once a class exists (any kind but creation), except for the empty class,
// which has neither.
class TNetClasse : public TNetClasse_Base {
public:
    using TNetClasse_Base::TNetClasse_Base;

protected:
    bool NiveauEtMaquetteObligatoires(const TypeNetClasse& ASource, uint8_t AGenre) override;
    bool NiveauEtMaquetteObligatoires(const TypeClasse& ASource, uint8_t AGenre) override;
};

// Grades files before 12. A class whose level is the level without a label
// gets none; a class of the current year gets new constraints of its own; a
// class of an earlier year (Historique) is not read as a class but becomes a
// historical class of the same name and level, and its record is dropped
// without a message.
class TNetClasseKORAvant12_0_0 : public TNetClasseKORAvant12_0_0_Base {
public:
    using TNetClasseKORAvant12_0_0_Base::TNetClasseKORAvant12_0_0_Base;
    // The base establishment's default rows exist before the first record.
    void AvantLecture(IPtr<IErreur>& AErreur) override;

protected:
    void CompleterLecture(const TypeNetClasseKORAvant12_0_0& ASource, TypeClasse& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Grades files from 12 to 20: every class gets new constraints of its own.
class TNetClasseKORAvantAmberon : public TNetClasseKORAvantAmberon_Base {
public:
    using TNetClasseKORAvantAmberon_Base::TNetClasseKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetClasseKORAvantAmberon& ASource, TypeClasse& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Timetable files before 20: the default teacher as principal teacher means none.
class TNetClasseTEVAvantAmberon : public TNetClasseTEVAvantAmberon_Base {
public:
    using TNetClasseTEVAvantAmberon_Base::TNetClasseTEVAvantAmberon_Base;
    // The transcript templates' default rows exist before the first record.
    void AvantLecture(IPtr<IErreur>& AErreur) override;

protected:
    void CompleterLecture(const TypeNetClasseTEVAvantAmberon& ASource, TypeClasse& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// The empty class: found by its origin, else by its empty name; made when
// missing and creation is allowed; given its origin when found by name; then
// kept by the table as its empty class.
class TGestionnaireArticlesInitiauxClasse : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void Initialiser(bool ASansCreation) override;
};

} // namespace vsm

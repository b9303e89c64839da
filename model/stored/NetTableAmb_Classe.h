#pragma once
// The stored forms of the classes: what their layouts cannot say as data
// (model/stored/decl/Classes.toml), and the manager of the built-in empty
// class.

#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/Classes.h"
#include "model/tables/Type_PeriodeDeNotation.h"
#include "store/net/DictionnaireConvertisseurs.h"

#include <vector>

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

inline constexpr char16_t NomConvertisseurClasseDateConseils[] = u"ClasseKORDateConseils";

// The council dates of the classes of grades files before 20, by grading
// kind; once the whole base is read, each goes to the class's period
// relation (entries whose class, period or relation is missing are skipped).
class TConvertisseurClasseKORDateConseils : public TObjetInterfacable, public IConvertisseurPostLecture {
    VSM_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
public:
    explicit TConvertisseurClasseKORDateConseils(TBaseXi* ABase) : FBase(ABase) {}
    // Trimestrielle: terms 1, 2, 3 from dates 1, 2, 0; Semestrielle: semesters
    // from dates 1, 2; Annuelle: the year from date 0; others nothing.
    void AjouterDates(uint32_t AIdentClasse, TypeGenreNotation AGenre, const TDateTime (&ADates)[3]);
    void Traiter(IPtr<IErreur>& AErreur) override;

private:
    struct TEntree {
        uint32_t IdentClasse;
        TypeGenrePeriodeNotation Genre;
        TDateTime Date;
    };
    TBaseXi* FBase;
    std::vector<TEntree> FEntrees;
};

// Grades files before 20 get the council-date converter, before 12 the
// historical classes' converter, in the base's converter dictionary.
void ApresInstanciationClasse(TNetBase* ANetBase, TNetXi* ANet);

// The empty class: found by its origin, else by its empty name; made when
// missing and creation is allowed; given its origin when found by name; then
// kept by the table as its empty class.
class TGestionnaireArticlesInitiauxClasse : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void Initialiser(bool ASansCreation) override;
};

} // namespace vsm

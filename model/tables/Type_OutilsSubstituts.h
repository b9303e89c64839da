#pragma once
// The temporary models from which a substitute course is built: the course's
// own attributes, its resources by kind with the weeks of each link, and the
// rights granted on it. Each model has a working form and a record form (the
// one passed as a service parameter), with explicit conversions both ways.

#include "core/calendar/Domaine.h"
#include "core/calendar/Type_GenreRessource.h"
#include "core/calendar/Type_PlaceEtDuree.h"
#include "core/containers/DynArray.h"

#include <array>
#include <cstdint>

namespace vsm {

// Which teachers count as replacement teachers for the substitute services.
enum TypeDeterminationRemplacement : uint8_t {
    drProfsNouveauxSontRemplacants,
    drProfsNouveauxOuDeplacesSontRemplacants,
    drRemplacantsSimplesSeulement
};

// The attributes of the course a new substitute course is given.
struct TypeModeleSubstitutTmp {
    TypeStatutCours StatutCours{};
    uint32_t Duree = 0;
    TypeDomaine Domaine;
    uint32_t NumeroMatiere = 0;
    uint32_t NumeroSite = 0;
    uint32_t NumeroPonderation = 0;
    uint32_t NumeroModalite = 0;
    bool CoEnseignement = false;
    TypeDomaine DomaineAppel;
    TypeDomaine DomaineAppelSaisieProf;
};

// --- Resources of the substitute course

struct TypeModeleRCRTmp {
    uint32_t NumeroRessource = 0;
    TypeDomaine DomaineRelation;
};
// The resources of one kind and the weeks of each link.
using TypeModelesRCRTmpDUnGenre = TDynArray<TypeModeleRCRTmp>;
// Working form: by kind of resource (element i for the kind of ordinal i).
using TypeModelesRCRTmp = std::array<TypeModelesRCRTmpDUnGenre, 5>;

// Record form. The conversions share the arrays (no copy of the elements).
struct TypeRecModelesRCRTmp {
    TypeModelesRCRTmpDUnGenre ModelesProfesseur;
    TypeModelesRCRTmpDUnGenre ModelesGroupe;
    TypeModelesRCRTmpDUnGenre ModelesClasse;
    TypeModelesRCRTmpDUnGenre ModelesPartieDivision;
    TypeModelesRCRTmpDUnGenre ModelesSalle;

    TypeRecModelesRCRTmp() = default;
    explicit TypeRecModelesRCRTmp(const TypeModelesRCRTmp& AModeles);
    explicit operator TypeModelesRCRTmp() const;
};

// --- Rights on the substitute course

enum TypeGenrePrecisionDroit : uint8_t { GPD_ReservationSalleHebdo, GPD_SuppressionCours };
enum TypeGenrePrecisionDroitPour : uint8_t {
    GPDP_GroupeUtilisateur,
    GPDP_Utilisateur,
    GPDP_ProfilProfesseur,
    GPDP_Professeur
};

// A right granted to a user group, a user, a teacher profile or a teacher.
struct TypeModelePrecisionDroitTmp {
    TypeGenrePrecisionDroit GenreDroit = GPD_ReservationSalleHebdo;
    TypeGenrePrecisionDroitPour GenrePour = GPDP_GroupeUtilisateur;
    uint32_t NumeroPour = 0;
};
// Working form: every right, in any order.
using TypeModelePrecisionsDroitsTmp = TDynArray<TypeModelePrecisionDroitTmp>;

// Record form: the rights grouped by GenrePour, each group keeping the
// relative order of its elements. Both conversions build new arrays.
struct TypeRecModelePrecisionsDroitsTmp {
    TypeModelePrecisionsDroitsTmp ModelesGroupeUtilisateur;
    TypeModelePrecisionsDroitsTmp ModelesUtilisateur;
    TypeModelePrecisionsDroitsTmp ModelesProfilProfesseur;
    TypeModelePrecisionsDroitsTmp ModelesProfesseur;

    TypeRecModelePrecisionsDroitsTmp() = default;
    explicit TypeRecModelePrecisionsDroitsTmp(const TypeModelePrecisionsDroitsTmp& AModeles);
    // The four groups one after the other, in field order.
    explicit operator TypeModelePrecisionsDroitsTmp() const;
};

} // namespace vsm

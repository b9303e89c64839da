#pragma once
// The bank of ready-made appreciations teachers pick from, filed in families
// of generic appreciations (one kind of report-card appreciation each); a
// text belongs to a teacher or, with no teacher, is common to all.

#include "model/tables/decl/Familles.h"
#include "model/tables/decl/MentionsEtExamens.h"

#include <initializer_list>

namespace vsm {

// A set of kinds of generic family: bit k for the kind of ordinal k.
using TypeGenresFamilleGenerique = uint16_t;
constexpr TypeGenresFamilleGenerique GenresFamilleGenerique(std::initializer_list<TypeGenreFamilleGenerique> AGenres) {
    TypeGenresFamilleGenerique r = 0;
    for (const TypeGenreFamilleGenerique g : AGenres)
        r |= TypeGenresFamilleGenerique(1u << uint32_t(g));
    return r;
}

class TXiAppreciationGenerique : public TXiAppreciationGenerique_Base {
public:
    using TXiAppreciationGenerique_Base::TXiAppreciationGenerique_Base;

    // 0 when none.
    uint32_t GetNumeroParFamilleProfesseurLibelle(uint32_t ANumeroFamille, uint32_t ANumeroProfesseur,
                                                  const QString& ALibelle);
    // By teacher, then text.
    TCardinalDynArray GetNumerosParNumeroFamilleGenerique(uint32_t ANumeroFamille);
    TCardinalDynArray GetNumerosParNumeroProfesseur(uint32_t ANumeroProfesseur);
    // The teacher's texts of the family, by text; with AAvecCommunes, followed
    // by the family's common texts, by text (once, when the teacher is 0).
    void GetNumerosDeFamilleEtProfesseur(uint32_t ANumeroFamille, uint32_t ANumeroProfesseur, TypeListeCardinal& AListe,
                                         bool AAvecCommunes);
    // With ASansAccents, the text compared trimmed, case and accents ignored,
    // on the one entry of the family and teacher the ASCII form leads to.
    uint32_t GetNumeroParLibelleApproche(uint32_t ANumeroFamille, uint32_t ANumeroProfesseur, bool ASansAccents,
                                         const QString& ALibelle);
    // The length of the longest text whose family is of one of those kinds; 0 when none.
    int32_t LongueurMaxLibelle(TypeGenresFamilleGenerique AGenres) const;
    int32_t LongueurMaxLibelleBulletinProfesseur() const {
        using G = TypeGenreFamilleGenerique;
        return LongueurMaxLibelle(GenresFamilleGenerique({G::Comportement, G::Progression, G::Conseil}));
    }
    int32_t LongueurMaxLibelleBulletinGenerale() const {
        using G = TypeGenreFamilleGenerique;
        return LongueurMaxLibelle(
            GenresFamilleGenerique({G::Assiduite, G::Autonomie, G::Globale, G::Demande, G::Avis, G::Decision}));
    }
    int32_t LongueurMaxLibelleBulletinCPE() const {
        return LongueurMaxLibelle(GenresFamilleGenerique({TypeGenreFamilleGenerique::CPE}));
    }
    int32_t LongueurMaxLibelleBilanAnnuelGenerale() const {
        return LongueurMaxLibelle(GenresFamilleGenerique({TypeGenreFamilleGenerique::FG_Annuelle}));
    }
};

} // namespace vsm

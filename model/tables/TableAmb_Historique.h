#pragma once
// The averages history: per past school year, student and subject, the
// student's and the class average. Each of the student, the class and the
// teacher is a current article or an archived one, as its kind field says;
// the same number under the two kinds names two different resources.
//
// Years are passed as signed numbers, -1 meaning every year; AAvecFils keeps
// the child entries beside the father entries.

#include "core/containers/EnsembleCardinal.h"
#include "model/tables/TableAmb_ClasseHistorique.h"
#include "model/tables/TableAmb_EleveHistorique.h"
#include "model/tables/TableAmb_ProfesseurHistorique.h"

namespace vsm {

class TXiHistorique : public TXiHistorique_Base {
public:
    using TXiHistorique_Base::TXiHistorique_Base;

    // The entry with exactly that key; 0 when none.
    uint32_t ChercherHistorique(int32_t AAnnee, uint32_t ANumeroNiveau, TypeGenreEleveHistorique AGenreEleve,
                                uint32_t ANumeroEleve, uint32_t ANumeroMetaMatiere, uint32_t ANumeroMatiere,
                                TypeGenreProfesseurHistorique AGenreProfesseur, uint32_t ANumeroProfesseur,
                                TypeGenreClasseHistorique AGenreClasse, uint32_t ANumeroClasse);

    // Every entry of the class, oldest year first.
    void GetNumerosHistoriquesDeClasse(uint32_t ANumeroClasse, TypeGenreClasseHistorique AGenreClasse,
                                       TCardinalDynArray& ANumeros);
    // Every entry of the student, most recent year first.
    void GetNumerosHistoriquesDEleve(uint32_t ANumeroEleve, TypeGenreEleveHistorique AGenreEleve,
                                     TCardinalDynArray& ANumeros);
    void GetNumerosHistoriquesDeProfesseur(uint32_t ANumeroProfesseur, TypeGenreProfesseurHistorique AGenreProfesseur,
                                           TCardinalDynArray& ANumeros);
    void GetNumerosHistoriquesDEtablissement(uint32_t ANumeroEtablissement, TCardinalDynArray& ANumeros);
    void GetNumerosHistoriquesDeMatiere(uint32_t ANumeroMatiere, TCardinalDynArray& ANumeros);
    void GetNumerosHistoriquesDeMetaMatiere(uint32_t ANumeroMetaMatiere, TCardinalDynArray& ANumeros);
    void GetNumerosHistoriquesDeNiveau(uint32_t ANumeroNiveau, TCardinalDynArray& ANumeros);

    // In the order of the key (year, level, student, ...).
    void GetNumerosHistoriquesDeLAnnee(int32_t AAnnee, bool AAvecFils, TCardinalDynArray& ANumeros);
    void GetNumerosHistoriquesDeNiveauEtAnnee(uint32_t ANumeroNiveau, int32_t AAnnee, bool AAvecFils,
                                              TCardinalDynArray& ANumeros);
    // Oldest year first.
    void GetNumerosHistoriquesDeClasseEtAnnee(TypeGenreClasseHistorique AGenreClasse, uint32_t ANumeroClasse,
                                              int32_t AAnnee, bool AAvecFils, TCardinalDynArray& ANumeros);
    // Most recent year first.
    void GetNumerosHistoriquesDEleveEtAnnee(TypeGenreEleveHistorique AGenreEleve, uint32_t ANumeroEleve, int32_t AAnnee,
                                            bool AAvecFils, TCardinalDynArray& ANumeros);
    // The years that hold a father entry of the class.
    void GetAnneesDeClasse(TypeGenreClasseHistorique AGenreClasse, uint32_t ANumeroClasse,
                           TypeEnsembleCardinal& AAnnees);
    // The child entries of entry ANumero, in ident order; EExceptionArticleInexistant
    // when ANumero names no entry.
    void GetNumerosHistoriquesFils(uint32_t ANumero, TCardinalDynArray& ANumeros);
    // The entries of that year, level, student, meta-subject and subject: those of
    // the archived student first, then those of the current one.
    void GetNumerosHistoriquesDEleveEtMatiere(int32_t AAnnee, uint32_t ANumeroNiveau, uint32_t ANumeroEleve,
                                              uint32_t ANumeroMetaMatiere, uint32_t ANumeroMatiere,
                                              TCardinalDynArray& ANumeros);

private:
    // Keeps the entries of that year (every year for -1), children only with AAvecFils.
    void GarderAnnee(TCardinalDynArray& ANumeros, int32_t AAnnee, bool AAvecFils) const;
};

} // namespace vsm

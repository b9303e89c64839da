#pragma once
// Competence evaluations of the current year: the author (a person of some
// kind), the teaching service, the evaluated class or group, the subject, the
// dates, and the mark of extraction for the user's working selection.

#include "model/tables/decl/Evaluations.h"

#include <span>

namespace vsm {

class TXiEvaluation : public TXiEvaluation_Base {
public:
    using TXiEvaluation_Base::TXiEvaluation_Base;

    void DeclarerReferences() override;

    // 0 when none.
    uint32_t ChercherParGUID(const TGUID& AGUID) const;
    // Gives AArticle fresh GUIDs while another evaluation than ANumero holds its
    // GUID. Nothing is written.
    void RendreGUIDUnique(uint32_t ANumero, TypeEvaluation& AArticle) const;

    // (tGI_Professeur, 0) for an absent evaluation; true when ANumero is not 0.
    bool GetIndividu(uint32_t AEvaluation, TypeGenreIndividu& AGenre, uint32_t& ANumero) const;
    // (Classe, 0) for an absent evaluation; without a resource of its own, the
    // resource of its service (its group, else its class). True when a number was found.
    bool GetRessource(uint32_t AEvaluation, TypeGenreRessource& AGenre, uint32_t& ANumero) const;
    bool EstEvaluationDePersonnel(uint32_t AEvaluation) const;
    // The author, or for a teacher's evaluation any teacher of its service (co-teachers included).
    bool EstAuteur(uint32_t AEvaluation, TypeGenreIndividu AGenre, uint32_t ANumero) const;
    // A staff evaluation's own class, group, subject; a teacher's evaluation's
    // service's; else 0.
    uint32_t NumeroClasse(uint32_t AEvaluation) const;
    uint32_t NumeroGroupe(uint32_t AEvaluation) const;
    uint32_t NumeroMatiere(uint32_t AEvaluation) const;

    // By caption.
    TCardinalDynArray ListerParService(uint32_t AService) const;
    TCardinalDynArray ListerParIndividu(uint32_t ANumeroIndividu, TypeGenreIndividu AGenreIndividu) const;
    // The evaluations made directly for the resource.
    TCardinalDynArray ListerParRessource(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource) const;
    TCardinalDynArray ListerParMatiere(uint32_t AMatiere) const;
    // Ascending: those made for the class (group) and those of its services,
    // the services of its groups (classes) included.
    TCardinalDynArray ListerParClasse(uint32_t AClasse) const;
    TCardinalDynArray ListerParGroupe(uint32_t AGroupe) const;
    bool AucuneEvaluationDeGroupe(uint32_t AGroupe) const { return ListerParGroupe(AGroupe).empty(); }
    // ADebut <= DateValidation <= AFin, by number.
    TCardinalDynArray ListerValideesEntre(TDateTime ADebut, TDateTime AFin) const;
    TCardinalDynArray ListerParServiceValideesEntre(uint32_t AService, TDateTime ADebut, TDateTime AFin) const;

    // Each is true when at least one evaluation was written.
    bool ModifierEstExtrait(uint32_t AEvaluation, bool AValeur);
    bool DefinirEstExtraitPourToutes(bool AValeur);
    // Marking leaves exactly the given evaluations marked; unmarking leaves the others alone.
    bool MarquerExtraites(std::span<const uint32_t> AEvaluations, bool AExtraire);
    bool MarquerExtraitesDeServices(std::span<const uint32_t> AServices);

protected:
    void InitialiserArticleVide(TypeEvaluation& AArticle) override;
};

} // namespace vsm

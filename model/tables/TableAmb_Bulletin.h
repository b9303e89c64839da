#pragma once
// The report-card templates. The built-in "Standard" template is found or
// made when a base is opened and registered here; registered templates can be
// neither changed nor deleted. The registered numbers and the number of the
// standard template follow the table's transactions; emptying the table
// forgets them until the next registration.

#include "core/containers/EnsembleCardinal.h"
#include "model/tables/NumerosConserves.h"
#include "model/tables/decl/Bulletins.h"

#include <QtCore/QString>

#include <vector>

namespace vsm {

// The rank of a teacher appreciation, from 1 to 3.
using TypeIndiceAppreciation = int32_t;
inline constexpr TypeIndiceAppreciation cNbAppreciationsProfesseurs = 3;

using TypeTableauAppreciationsProfesseurs = TypeIntituleBulletin[cNbAppreciationsProfesseurs];
using TypeTableauAppreciationsGenerales = TypeIntituleBulletin[AG_Mention + 1];
using TypeTableauVisibiliteOrientation = bool[CO_OrientationEffective + 1];
using TypeTableauCompetenceBulletin = bool[PC_CompetencesPersonnalisees + 1];
using TypeParamEsthetiqueBulletin = TypeEsthetiqueBulletin[BPB_BulletinDeClasse + 1];

class TXiBulletin : public TXiAvecNumerosConserves<TXiBulletin_Base, 1> {
public:
    using TXiAvecNumerosConserves::TXiAvecNumerosConserves;

    // --- The built-in template
    // The built-in template of that origin; 0 for OCB_Utilisateur and when none.
    uint32_t ChercherArticleInitial(TypeOrigineCreationBulletin AOrigine) const;
    // False when ANumero was registered already.
    bool AjouterArticleInitial(uint32_t ANumero) { return FArticlesInitiaux.Add(ANumero); }
    bool EstArticleInitial(uint32_t ANumero) const { return FArticlesInitiaux.Contains(ANumero); }
    // 0 until the standard template has been registered.
    uint32_t NumeroBulletinStandard() const { return NumeroConserve(0); }
    void SetNumeroBulletinStandard(uint32_t ANumero) { SetNumeroConserve(0, ANumero); }
    static QString NomStandard() { return QStringLiteral("Standard"); }
    // ANom is "Standard", case ignored.
    static bool EstNomStandard(const QString& ANom);

    // False for a registered built-in template.
    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override;

    // --- Lookups (an absent template gives the empty value)
    // The templates printed under that letterhead, by number.
    void ListerParEntete(uint32_t ANumeroEntete, TCardinalDynArray& ANumeros) const;
    void GetNom(uint32_t ANumero, QString& ANom) const;
    // In tenths of a point.
    uint32_t GetToleranceEvolution(uint32_t ANumero) const;
    // AIndice from 1; empty or False above 3.
    void GetIntituleAppreciation(uint32_t ANumero, TypeIndiceAppreciation AIndice, QString& AIntitule) const;
    bool EstAppreciationAffichee(uint32_t ANumero, TypeIndiceAppreciation AIndice) const;
    // How many of the three teacher appreciations are printed.
    int32_t NombreAppreciationsAffichees(uint32_t ANumero) const;
    // How many of attendance, autonomy and the overall appreciation are printed.
    int32_t NombreAppreciationsGeneralesAffichees(uint32_t ANumero) const;
    bool EstOrientationVisible(uint32_t ANumero, TypeGenreOrientation AGenre) const;
    // The template prints at least one of its internship items.
    bool AfficheStages(uint32_t ANumero) const;
    // No template prints ECTS credits (True for an empty table).
    bool AucunBulletinAvecECTS() const;

    // The registered numbers follow the transactions.
    TXi_* DebuterTransaction() override;
    void Valider() override;
    void Annuler() override;
    void Vider() override;

protected:
    // Only the built-in template is indexed by origin.
    TypeModeIndexation FiltreIndex(const TypeBulletin& AArticle) override;
    // The layout a new template starts with, printed under the principal
    // letterhead of the moment (0 while there is none).
    void InitialiserArticleVide(TypeBulletin& AArticle) override;

private:
    // The appreciation of rank AIndice (1 to 3) of an existing template, or null.
    const TypeIntituleBulletin* Appreciation(uint32_t ANumero, TypeIndiceAppreciation AIndice) const;

    TypeEnsembleCardinal FArticlesInitiaux;
    std::vector<TypeEnsembleCardinal> FSauvegardesInitiaux;
};

} // namespace vsm

#pragma once
// Number translators of the classes and students of pre-platform grades
// files, which kept the resources that had left apart as historical ones.
// The stored forms of those files share them through the converter
// dictionary under the names below.

#include "store/net/DictionnaireConvertisseurs.h"

#include <QtCore/QHash>
#include <vector>

namespace vsm {

inline constexpr char16_t NomConvertisseurClasseHistorique[] = u"SeparationClasseHistoriqueKOR";
inline constexpr char16_t NomConvertisseurEleveHistorique[] = u"SeparationEleveHistoriqueKOR";
inline constexpr char16_t NomConvertisseurProfesseurHistorique[] = u"SeparationProfesseurHistoriqueKOR";

// Old number to new number, with whether the resource was historical.
class TConvertisseurRessourceHistorique : public TTranslateurCardinal {
public:
    // An old number already present raises EListError.
    void Ajouter(uint32_t AAncienNumero, uint32_t ANouveauNumero, bool AEstHistorique);
    void AjouterOuRemplacer(uint32_t AAncienNumero, uint32_t ANouveauNumero, bool AEstHistorique);
    // The new number, 0 when unknown; AEstHistorique is false then, or when the new number is 0.
    uint32_t Traduire(uint32_t AAncienNumero, bool& AEstHistorique);

private:
    QHash<uint32_t, bool> FHistoriques;
};

struct TypeInfosResurrectionClasse {
    uint32_t NumeroNiveau = 0;
};

class TConvertisseurClasseHistorique : public TConvertisseurRessourceHistorique {
public:
    void AjouterInfos(uint32_t AAncienNumero, const TypeInfosResurrectionClasse& AInfos);
    // 0 when nothing was recorded.
    uint32_t NumeroNiveau(uint32_t AAncienNumero) const;

private:
    QHash<uint32_t, TypeInfosResurrectionClasse> FInfos;
};

struct TypeInfosEleveHistorique {
    uint32_t NumeroResponsable = 0;
    uint32_t NumeroVille = 0;
    uint32_t NumeroPays = 0;
    uint32_t NumeroPaysNat = 0;
    bool Sexe = false;
};

class TConvertisseurEleveHistorique : public TConvertisseurRessourceHistorique {
public:
    // Adds or replaces.
    void AjouterInfos(uint32_t AAncienNumero, const TypeInfosEleveHistorique& AInfos);
    // All zero when nothing was recorded.
    TypeInfosEleveHistorique LireInfos(uint32_t AAncienNumero) const;

    // Articles dropped because they belonged to historical students; each kept once.
    void AjouterCommunicationEcartee(uint32_t ANumero) { AjouterUneFois(FCommunicationsEcartees, ANumero); }
    void AjouterDossierEcarte(uint32_t ANumero) { AjouterUneFois(FDossiersEcartes, ANumero); }
    void AjouterSanctionEcartee(uint32_t ANumero) { AjouterUneFois(FSanctionsEcartees, ANumero); }
    bool CommunicationEcartee(uint32_t ANumero) const { return Contient(FCommunicationsEcartees, ANumero); }
    bool DossierEcarte(uint32_t ANumero) const { return Contient(FDossiersEcartes, ANumero); }
    bool SanctionEcartee(uint32_t ANumero) const { return Contient(FSanctionsEcartees, ANumero); }

private:
    static void AjouterUneFois(std::vector<uint32_t>& AListe, uint32_t ANumero);
    static bool Contient(const std::vector<uint32_t>& AListe, uint32_t ANumero);

    QHash<uint32_t, TypeInfosEleveHistorique> FInfos;
    std::vector<uint32_t> FCommunicationsEcartees, FDossiersEcartes, FSanctionsEcartees;
};

// The converter of that name in the dictionary, null when absent or of another class.
template <class TConvertisseur>
TConvertisseur* ConvertisseurNomme(const TDictionnaireConvertisseurs* ADictionnaire, const QString& ANom) {
    if (!ADictionnaire)
        return nullptr;
    IPtr<IInterface> c = ADictionnaire->Get(ANom);
    return dynamic_cast<TConvertisseur*>(c.get());
}

} // namespace vsm

#include "model/tables/TableAmb_Dossier.h"

#include "platform/rtl/DateTime.h"
#include "store/xi/IndexXi.h"

#include <algorithm>
#include <vector>

namespace vsm {

// --- Lookups declared with the generated class

void TXiDossier_Base::GetNumerosParNumeroEleve(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros) {
    TypeDossier cle;
    cle.NumeroEleve = ANumeroEleve;
    ANumeros = FIndexNumeroEleveDateDossier->ChercherNumeros(cle, 1);
}

void TXiDossier_Base::GetNumerosParNumeroTemoin(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeDossier cle;
    cle.NumeroTemoin = ANumero;
    ANumeros = FIndexNumeroTemoin->ChercherNumeros(cle);
}

void TXiDossier_Base::GetNumerosParNumeroVictime(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeDossier cle;
    cle.NumeroVictime = ANumero;
    ANumeros = FIndexNumeroVictime->ChercherNumeros(cle);
}

void TXiDossier_Base::GetNumerosParNumeroLieuDossier(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeDossier cle;
    cle.NumeroLieuDossier = ANumero;
    ANumeros = FIndexNumeroLieuDossier->ChercherNumeros(cle);
}

void TXiDossier_Base::GetNumerosParNumeroObjetDossier(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeDossier cle;
    cle.NumeroObjetDossier = ANumero;
    ANumeros = FIndexNumeroObjetDossier->ChercherNumeros(cle);
}

void TXiDossier_Base::GetNumerosParNumeroPersonnel(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeDossier cle;
    cle.NumeroPersonnel = ANumero;
    ANumeros = FIndexNumeroPersonnel->ChercherNumeros(cle);
}

void TXiDossier_Base::GetNumerosParNumeroProfesseur(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeDossier cle;
    cle.NumeroProfesseur = ANumero;
    ANumeros = FIndexNumeroProfesseur->ChercherNumeros(cle);
}

// --- Defaults

void TXiDossier::InitialiserArticleVide(TypeDossier& AArticle) {
    TXiDossier_Base::InitialiserArticleVide(AArticle);
    AArticle.Deploye = true;
    AArticle.EstExtrait = true;
    AArticle.NumeroPersonnel = 0;
    AArticle.NumeroProfesseur = 0;
    AArticle.NumeroLieuDossier = 0;
    AArticle.NumeroVictime = 0;
    AArticle.NumeroTemoin = 0;
}

// --- Extraction

bool TXiDossier::ModifierEstExtrait(uint32_t ANumero, bool AEstExtrait) {
    TypeDossier dossier;
    if (!LireArticleSiExiste(ANumero, dossier) || dossier.EstExtrait == AEstExtrait)
        return true;
    dossier.EstExtrait = AEstExtrait;
    return ModifierArticle(ANumero, &dossier);
}

bool TXiDossier::ModifierEstExtraitDeNumeros(std::span<const uint32_t> ANumeros, bool AEstExtrait) {
    // One level: a refused write takes back the files already written.
    DebuterTransaction();
    for (uint32_t n : ANumeros) {
        if (!ModifierEstExtrait(n, AEstExtrait)) {
            Annuler();
            return false;
        }
    }
    Valider();
    return true;
}

bool TXiDossier::ModifierEstExtraitDeTous(bool AEstExtrait) {
    const TCardinalDynArray numeros = IndexCreation()->Numeros();
    return ModifierEstExtraitDeNumeros(std::span<const uint32_t>(numeros.begin(), numeros.end()), AEstExtrait);
}

bool TXiDossier::ModifierEstExtraitDeEleves(std::span<const uint32_t> AEleves, bool AEstExtrait) {
    std::vector<uint32_t> numeros;
    TCardinalDynArray duEleve;
    for (uint32_t eleve : AEleves) {
        GetNumerosParNumeroEleve(eleve, duEleve);
        numeros.insert(numeros.end(), duEleve.begin(), duEleve.end());
    }
    std::sort(numeros.begin(), numeros.end());
    numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    return ModifierEstExtraitDeNumeros(numeros, AEstExtrait);
}

// --- Old behaviour files

void TXiDossier::GetNumerosComportementDePlusDUnAn(TCardinalDynArray& ANumeros) {
    const TDateTime aujourdhui = Date();
    std::vector<uint32_t> trouves;
    for (uint32_t n : EnumererNumeros()) {
        const TypeDossier* a = Contenu(n);
        if (a->GenreCategorieDossier == CD_Comportement && aujourdhui > IncMonth(a->DateDossier, 12))
            trouves.push_back(n);
    }
    ANumeros = TCardinalDynArray(std::span<const uint32_t>(trouves));
}

} // namespace vsm

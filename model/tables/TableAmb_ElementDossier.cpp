#include "model/tables/TableAmb_ElementDossier.h"

#include "model/tables/TableAmb_Communication.h"
#include "model/tables/TableAmb_ConvocationVieScolaire.h"
#include "model/tables/TableAmb_Dossier.h"
#include "model/tables/TableAmb_Punition.h"
#include "model/tables/TableAmb_Sanction.h"
#include "store/xi/IndexXi.h"

#include <algorithm>
#include <vector>

namespace vsm {

namespace {

TCardinalDynArray Croissants(std::vector<uint32_t>& ANumeros) {
    std::sort(ANumeros.begin(), ANumeros.end());
    ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
    return TCardinalDynArray(std::span<const uint32_t>(ANumeros));
}

} // namespace

// --- Lookups declared with the generated class

void TXiElementDossier_Base::GetNumerosParNumeroDossier(uint32_t ANumeroDossier, TCardinalDynArray& ANumeros) {
    TypeElementDossier cle;
    cle.NumeroDossier = ANumeroDossier;
    ANumeros = FIndexNumeroDossier->ChercherNumeros(cle);
}

void TXiElementDossier_Base::GetNumerosParElement(uint32_t ANumeroElement, TypeGenreElementDossier AGenreElement,
                                                  TCardinalDynArray& ANumeros) {
    TypeElementDossier cle;
    cle.GenreElement = AGenreElement;
    cle.NumeroElement = ANumeroElement;
    ANumeros = FIndexGenreElementNumeroElement->ChercherNumeros(cle);
}

// --- Elements of a file

void TXiElementDossier::GetNumerosParDossierEtGenre(uint32_t ANumeroDossier, TypeGenreElementDossier AGenreElement,
                                                    TCardinalDynArray& ANumeros) {
    TypeElementDossier cle;
    cle.GenreElement = AGenreElement;
    cle.NumeroDossier = ANumeroDossier;
    ANumeros = FIndexGenreElementNumeroDossier->ChercherNumeros(cle);
}

void TXiElementDossier::GetNumerosElementsDeGenre(uint32_t ANumeroDossier, TypeGenreElementDossier AGenreElement,
                                                  TCardinalDynArray& ANumeros) {
    TCardinalDynArray elements;
    GetNumerosParDossierEtGenre(ANumeroDossier, AGenreElement, elements);
    std::vector<uint32_t> trouves;
    for (uint32_t n : elements)
        trouves.push_back(Contenu(n)->NumeroElement);
    ANumeros = Croissants(trouves);
}

bool TXiElementDossier::ContientSanction(uint32_t ANumeroDossier) {
    TypeElementDossier cle;
    cle.GenreElement = GE_Sanction;
    cle.NumeroDossier = ANumeroDossier;
    return FIndexGenreElementNumeroDossier->ChercherPremier(cle) != 0;
}

// --- Files of an article

void TXiElementDossier::GetNumerosDossiersDeElement(uint32_t ANumeroElement, TypeGenreElementDossier AGenreElement,
                                                    TCardinalDynArray& ANumeros) {
    TCardinalDynArray elements;
    GetNumerosParElement(ANumeroElement, AGenreElement, elements);
    std::vector<uint32_t> trouves;
    for (uint32_t n : elements)
        trouves.push_back(Contenu(n)->NumeroDossier);
    ANumeros = Croissants(trouves);
}

void TXiElementDossier::GetNumerosDossiersDeElementParObjet(uint32_t ANumeroElement,
                                                            TypeGenreElementDossier AGenreElement,
                                                            uint32_t ANumeroObjetDossier, TCardinalDynArray& ANumeros) {
    TCardinalDynArray elements;
    GetNumerosParElement(ANumeroElement, AGenreElement, elements);
    std::vector<uint32_t> trouves;
    for (uint32_t n : elements) {
        const uint32_t dossier = Contenu(n)->NumeroDossier;
        const TypeDossier* d = FXiDossier->Contenu(dossier);
        if (d && d->NumeroObjetDossier == ANumeroObjetDossier &&
            std::find(trouves.begin(), trouves.end(), dossier) == trouves.end())
            trouves.push_back(dossier);
    }
    ANumeros = TCardinalDynArray(std::span<const uint32_t>(trouves));
}

// --- Rules of the follow-up screens and services

uint32_t TXiElementDossier::NombrePunitionsObligatoiresPropres(uint32_t ANumeroDossier) {
    TCardinalDynArray elements;
    GetNumerosParDossierEtGenre(ANumeroDossier, GE_Punition, elements);
    uint32_t nombre = 0;
    TCardinalDynArray pointant;
    for (uint32_t n : elements) {
        const uint32_t punition = Contenu(n)->NumeroElement;
        if (!FXiPunition->EstDossierObligatoire(punition))
            continue;
        GetNumerosParElement(punition, GE_Punition, pointant);
        if (pointant.size() == 1)
            ++nombre;
    }
    return nombre;
}

bool TXiElementDossier::EstSeulElementDuDossier(uint32_t ANumero) {
    const TypeElementDossier* e = Contenu(ANumero);
    const TypeDossier* dossier = e ? FXiDossier->Contenu(e->NumeroDossier) : nullptr;
    if (!dossier)
        return false;
    bool concerne = false;
    switch (e->GenreElement) {
    case GE_Absence:
        concerne = true;
        break;
    case GE_Punition: {
        const TypePunition* p = FXiPunition->Contenu(e->NumeroElement);
        concerne = p && p->NumeroObjetDossier == dossier->NumeroObjetDossier;
        break;
    }
    case GE_Sanction: {
        const TypeSanction* s = FXiSanction->Contenu(e->NumeroElement);
        concerne = s && s->NumeroObjetDossier == dossier->NumeroObjetDossier;
        break;
    }
    default:
        break;
    }
    if (!concerne)
        return false;
    TCardinalDynArray elements;
    if (dossier->GenreCategorieDossier == CD_Absenteisme)
        GetNumerosParDossierEtGenre(e->NumeroDossier, GE_Absence, elements);
    else
        GetNumerosParNumeroDossier(e->NumeroDossier, elements);
    return elements.size() == 1;
}

uint32_t TXiElementDossier::GetNumeroPersonnelDeElement(uint32_t ANumero) {
    const TypeElementDossier* e = Contenu(ANumero);
    if (!e)
        return 0;
    switch (e->GenreElement) {
    case GE_Punition: {
        const TypePunition* p = FXiPunition->Contenu(e->NumeroElement);
        return p ? p->NumeroPersonnelDemandeur : 0;
    }
    case GE_Sanction: {
        const TypeSanction* s = FXiSanction->Contenu(e->NumeroElement);
        return s ? s->NumeroPersonnel : 0;
    }
    case GE_ConvocationVS: {
        // A teacher's number is not a staff member's.
        const TypeConvocationVieScolaire* c = FXiConvocationVieScolaire->Contenu(e->NumeroElement);
        return c && c->GenreIndividu == tGI_Personnel ? c->NumeroIndividu : 0;
    }
    case GE_Communication: {
        const TypeCommunication* c = FXiCommunication->Contenu(e->NumeroElement);
        return c ? c->NumeroPersonnel : 0;
    }
    default:
        return 0;
    }
}

} // namespace vsm

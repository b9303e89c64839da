#include "model/tables/TableAmb_ServicePrevisionnel.h"

#include "core/containers/ListeCardinal.h"
#include "model/tables/TableAmb_AlignementMatierePrevisionnel.h"
#include "model/tables/TableAmb_Ponderation.h"

namespace vsm {

void TXiServicePrevisionnel::InitialiserArticleVide(TypeServicePrevisionnel& AArticle) {
    TXiServicePrevisionnel_Base::InitialiserArticleVide(AArticle);
    AArticle.EstPere = true;
    AArticle.ModaliteDElection = TypeModaliteDElection::SansModalite;
    AArticle.NumeroPonderation = FXiPonderation ? FXiPonderation->NumeroPonderationParDefaut() : 0;
    AArticle.CreationManuelle = false;
    AArticle.NumeroDiscipline = 0;
}

TCardinalDynArray TXiServicePrevisionnel::ListerParAlignementMatiere(uint32_t ANumeroAlignementMatiere) {
    TypeServicePrevisionnel cle{};
    cle.NumeroAlignementMatiere = ANumeroAlignementMatiere;
    return FIndexAlignementMatiere->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiServicePrevisionnel::ListerParClassePrev(uint32_t ANumeroClassePrev) {
    TypeServicePrevisionnel cle{};
    cle.NumeroClassePrev = ANumeroClassePrev;
    return FIndexClasseMatiere->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiServicePrevisionnel::ListerParDiscipline(uint32_t ANumeroDiscipline) {
    TypeServicePrevisionnel cle{};
    cle.NumeroDiscipline = ANumeroDiscipline;
    return FIndexDisciplineClasseMatiere->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiServicePrevisionnel::ListerParMatiere(uint32_t ANumeroMatiere) {
    TypeServicePrevisionnel cle{};
    cle.NumeroMatiere = ANumeroMatiere;
    return FIndexMatiereClasseDesactive->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiServicePrevisionnel::ListerParPonderation(uint32_t ANumeroPonderation) {
    TypeServicePrevisionnel cle{};
    cle.NumeroPonderation = ANumeroPonderation;
    return FIndexPonderation->ChercherNumeros(cle, 1);
}

TypeDuree TXiServicePrevisionnel::DureeTotale(const TypeServicePrevisionnel& AService) {
    return AService.DureeClasse + AService.DureeDedoublee + AService.DureeReduite;
}

bool TXiServicePrevisionnel::EstActif(const TypeServicePrevisionnel& AService) {
    return AService.EstPere && !AService.EstRegroupement && !AService.Desactive && DureeTotale(AService) > 0.0;
}

bool TXiServicePrevisionnel::EstFilsAvecDuree(const TypeServicePrevisionnel& AService) {
    return !AService.EstPere && DureeTotale(AService) > 0.0;
}

bool TXiServicePrevisionnel::EstFilsActif(const TypeServicePrevisionnel& AService) {
    return EstFilsAvecDuree(AService) && !AService.Desactive;
}

bool TXiServicePrevisionnel::EstActifParNumero(uint32_t ANumero) const {
    const TypeServicePrevisionnel* s = Contenu(ANumero);
    return s && EstActif(*s);
}

TypeDuree TXiServicePrevisionnel::GetDureeTotale(uint32_t ANumero) const {
    const TypeServicePrevisionnel* s = Contenu(ANumero);
    return s ? DureeTotale(*s) : TypeDuree();
}

bool TXiServicePrevisionnel::GetDuree(TypeGenreDureePrev AGenre, uint32_t ANumero, TypeDuree& ADuree) const {
    ADuree = TypeDuree();
    const TypeServicePrevisionnel* s = Contenu(ANumero);
    if (!s)
        return false;
    switch (AGenre) {
    case gdpClasse:
        ADuree = s->DureeClasse;
        break;
    case gdpDedoublee:
        ADuree = s->DureeDedoublee;
        break;
    case gdpReduite:
        ADuree = s->DureeReduite;
        break;
    }
    return true;
}

uint32_t TXiServicePrevisionnel::GetRacine(uint32_t ANumero) const {
    // A chain visits each service at most once before reaching its root; a
    // longer walk can only be a circle of father links.
    uint32_t restants = NombreArticles();
    uint32_t n = ANumero;
    while (restants-- > 0) {
        const TypeServicePrevisionnel* s = Contenu(n);
        if (!s)
            return 0;
        if (s->NumeroServicePere == n)
            return n;
        n = s->NumeroServicePere;
    }
    return 0;
}

uint32_t TXiServicePrevisionnel::GetNumeroAlignementPrev(uint32_t ANumero) const {
    const TypeServicePrevisionnel* s = Contenu(ANumero);
    if (!s || s->NumeroAlignementMatiere == 0 || !FXiAlignementMatierePrevisionnel)
        return 0;
    const TypeAlignementMatierePrevisionnel* am = FXiAlignementMatierePrevisionnel->Contenu(s->NumeroAlignementMatiere);
    return am ? am->NumeroAlignementPrev : 0;
}

TCardinalDynArray TXiServicePrevisionnel::ListerParAlignementPrev(uint32_t ANumeroAlignementPrev) {
    TypeEnsembleCardinal services;
    if (FXiAlignementMatierePrevisionnel)
        for (uint32_t am : FXiAlignementMatierePrevisionnel->ListerParAlignementPrev(ANumeroAlignementPrev)) {
            const TCardinalDynArray s = ListerParAlignementMatiere(am);
            services.Add(std::span<const uint32_t>(s.data(), s.size()));
        }
    return services.Items();
}

uint32_t TXiServicePrevisionnel::NombreParAlignementPrev(uint32_t ANumeroAlignementPrev) {
    return uint32_t(ListerParAlignementPrev(ANumeroAlignementPrev).size());
}

uint32_t TXiServicePrevisionnel::NombreParAlignementMatiere(uint32_t ANumeroAlignementMatiere) {
    TypeServicePrevisionnel cle{};
    cle.NumeroAlignementMatiere = ANumeroAlignementMatiere;
    return FIndexAlignementMatiere->CompterEgaux(cle, 1);
}

void TXiServicePrevisionnel::ListerAlignesDeService(const TypeServicePrevisionnel& AService,
                                                    TypeEnsembleCardinal& AEnsemble) {
    AEnsemble.Clear();
    if (AService.NumeroAlignementMatiere == 0 || !FXiAlignementMatierePrevisionnel)
        return;
    const TypeAlignementMatierePrevisionnel* am =
        FXiAlignementMatierePrevisionnel->Contenu(AService.NumeroAlignementMatiere);
    if (!am)
        return;
    const TCardinalDynArray s = ListerParAlignementPrev(am->NumeroAlignementPrev);
    AEnsemble.Add(std::span<const uint32_t>(s.data(), s.size()));
}

void TXiServicePrevisionnel::ListerAlignes(uint32_t ANumero, TypeEnsembleCardinal& AEnsemble) {
    AEnsemble.Clear();
    const TypeServicePrevisionnel* s = Contenu(ANumero);
    if (!s)
        return;
    const TypeServicePrevisionnel service = *s;
    ListerAlignesDeService(service, AEnsemble);
    if (AEnsemble.IsEmpty())
        AEnsemble.Add(ANumero);
}

uint32_t TXiServicePrevisionnel::NombreAlignes(uint32_t ANumero) {
    TypeEnsembleCardinal e;
    ListerAlignes(ANumero, e);
    return uint32_t(e.Count());
}

TCardinalDynArray TXiServicePrevisionnel::ListerDeClassePrev(uint32_t ANumeroClassePrev, bool ARacinesSeulement) {
    const TCardinalDynArray services = ListerParClassePrev(ANumeroClassePrev);
    if (!ARacinesSeulement)
        return services;
    TypeListeCardinal racines;
    for (uint32_t n : services) {
        const TypeServicePrevisionnel* s = Contenu(n);
        if (s && s->EstPere && s->NumeroServicePere == n)
            racines.Append(n);
    }
    return racines.Items();
}

} // namespace vsm

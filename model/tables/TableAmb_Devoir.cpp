#include "model/tables/TableAmb_Devoir.h"

#include "core/objects/OvFactoryGUID.h"
#include "model/tables/UtilitairesCalculNote.h"
#include "platform/rtl/DateTime.h"

#include <algorithm>

namespace vsm {

namespace UCN = UtilitairesCalculNote;

void TXiDevoir_Base::ListerDevoirsDeService(uint32_t ANumeroService, TCardinalDynArray& ANumeros) const {
    TypeDevoir cle;
    cle.NumeroService = ANumeroService;
    ANumeros = FIndexServiceDate->ChercherNumeros(cle, 1);
}

uint32_t TXiDevoir_Base::ChercherParDateCreationEtService(uint32_t ANumeroService, TDateTime ADateCreation) const {
    TypeDevoir cle;
    cle.NumeroService = ANumeroService;
    cle.DateCreation = ADateCreation;
    return FIndexDateCreationService->ChercherPremier(cle, 2);
}

void TXiDevoir_Base::ListerParModificationClient(bool AValeur, TCardinalDynArray& ANumeros) const {
    std::vector<uint32_t> r;
    for (uint32_t n : Numeros())
        if (Contenu(n)->ModificationClient == AValeur)
            r.push_back(n);
    ANumeros = TCardinalDynArray(std::span<const uint32_t>(r));
}

void TXiDevoir::InitialiserArticleVide(TypeDevoir& AArticle) {
    TXiDevoir_Base::InitialiserArticleVide(AArticle);
    AArticle.IdentifiantGUID = TOvFactoryGUID::CreateTGUID();
    AArticle.Moyenne = UCN::NotePasDeMoyenne;
    AArticle.EcartSup = 0;
    AArticle.EcartInf = 0;
    AArticle.EstExtraitListe = true;
    AArticle.EstExtraitPeriode = true;
    AArticle.DateOrigine = 0;
}

uint16_t TXiDevoir::GetCoefficient(uint32_t ANumero) const {
    const TypeDevoir* a = Contenu(ANumero);
    return a ? a->Coefficient : UCN::CoefficientUn;
}

uint16_t TXiDevoir::GetBareme(uint32_t ANumero) const {
    const TypeDevoir* a = Contenu(ANumero);
    return a ? a->Bareme : UCN::CoefficientUn;
}

int32_t TXiDevoir::NombreDevoirsDeService(uint32_t ANumeroService) const {
    TCardinalDynArray n;
    ListerDevoirsDeService(ANumeroService, n);
    return n.Length();
}

bool TXiDevoir::ServiceADesDevoirs(uint32_t ANumeroService) const {
    const TypeService* service = FXiService->Contenu(ANumeroService);
    if (!service)
        return false;
    if (NombreDevoirsDeService(ANumeroService) > 0)
        return true;
    if (!EstServiceDeMatiere(*service))
        return false;
    TCardinalDynArray sousServices;
    FXiService->GetNumerosSousServices(ANumeroService, sousServices);
    return std::any_of(sousServices.begin(), sousServices.end(),
                       [this](uint32_t s) { return NombreDevoirsDeService(s) > 0; });
}

void TXiDevoir::RendreDateCreationUnique(TypeDevoir& ARecord, uint32_t ANumero) const {
    // Every holder of the stamp is looked at, not only the first, so that the
    // article being modified cannot hide another one. Each new stamp is later
    // than the one refused (at least by a millisecond, whatever the clock
    // says), so the loop ends within as many turns as the service has
    // assessments, without waiting for the clock.
    TypeDevoir cle;
    cle.NumeroService = ARecord.NumeroService;
    for (;;) {
        cle.DateCreation = ARecord.DateCreation;
        const TCardinalDynArray detenteurs = FIndexDateCreationService->ChercherNumeros(cle, 2);
        if (std::all_of(detenteurs.begin(), detenteurs.end(), [ANumero](uint32_t n) { return n == ANumero; }))
            return;
        const TDateTime suivant = ARecord.DateCreation + 1.0 / double(MSecsPerDay);
        ARecord.DateCreation = std::max(Now(), suivant);
    }
}

bool TXiDevoir::ModifierExtraction(std::span<const uint32_t> ANumeros, bool AValeur) {
    TypeDevoir devoir;
    for (uint32_t n : ANumeros) {
        if (!LireArticleSiExiste(n, devoir))
            continue;
        devoir.EstExtraitListe = AValeur;
        devoir.EstExtraitPeriode = AValeur;
        if (!ModifierArticle(n, &devoir))
            return false;
    }
    return true;
}

bool TXiDevoir::ModifierExtractionDeTous(bool AValeur) {
    const TCardinalDynArray tous = Numeros();
    return ModifierExtraction(std::span<const uint32_t>(tous.begin(), tous.size()), AValeur);
}

bool TXiDevoir::EstPublieALaDate(uint32_t ANumero, TDateTime ADate) const {
    if (ADate == 0)
        return true;
    const TypeDevoir* a = Contenu(ANumero);
    return a && a->DatePublication <= ADate;
}

bool TXiDevoir::EstDevoirAPSA(uint32_t ANumero) const {
    const TypeDevoir* a = Contenu(ANumero);
    return a && a->NatureDevoir == QStringLiteral("APSA");
}

} // namespace vsm

#include "model/stored/NetTableAmb_PartieDeClasse.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_PartieDeClasse.h"

namespace vsm {

namespace {

uint32_t LireValeurGeneration(const TNetXi& ANet, TypeGenreGenerationAutomatiquePartie AGenre, uint32_t AValeur,
                              IPtr<IErreur>& AErreur) {
    if (AGenre != GAPMatiere)
        return AValeur;
    return ConvertirIdentEnNumero(TableNetDansBase<TXiMatiere>(ANet.BaseXi()), AValeur, true, 0, false, AErreur,
                                  ANet.Xi());
}

} // namespace

void TNetPartieDeClasse::CompleterLecture(const TypeNetPartieDeClasse& ASource, TypePartieDeClasse& ADestination,
                                          IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.ValeurGeneration =
        LireValeurGeneration(*this, ASource.GenerationAutomatique, ASource.ValeurGeneration, AErreur);
}

void TNetPartieDeClasse::CompleterEcriture(const TypePartieDeClasse& ASource, TypeNetPartieDeClasse& ADestination,
                                           IPtr<IErreur>& AErreur, uint8_t) {
    if (ASource.GenerationAutomatique != GAPMatiere) {
        ADestination.ValeurGeneration = ASource.ValeurGeneration;
        return;
    }
    TXiClientServeur_* matieres = TableNetDansBase<TXiMatiere>(BaseXi());
    ADestination.ValeurGeneration = matieres ? matieres->IdentDeNumero(ASource.ValeurGeneration) : 0;
    if (ADestination.ValeurGeneration == 0)
        AjouterErreurEcriture(*this, QStringLiteral("Matière inexistante"), AErreur);
}

void TNetPartieDeClasseTEVAvantAmberon::CompleterLecture(const TypeNetPartieDeClasseTEVAvantAmberon& ASource,
                                                         TypePartieDeClasse& ADestination, IPtr<IErreur>& AErreur,
                                                         uint8_t) {
    ADestination.ValeurGeneration =
        LireValeurGeneration(*this, ASource.GenerationAutomatique, ASource.ValeurGeneration, AErreur);
}

uint32_t TGestionnaireArticlesInitiauxPartieDeClasse::CreerPartieDeClasseInitiale(bool ASansCreation,
                                                                                  const QString& ANom,
                                                                                  uint32_t ANumeroPartition,
                                                                                  uint32_t ANumeroClasse) {
    auto* parties = static_cast<TXiPartieDeClasse*>(TableNetDansBase<TXiPartieDeClasse>(BaseXiAmb()));
    if (!parties)
        return 0;
    uint32_t numero = parties->ChercherParPartitionEtNom(ANumeroPartition, ANom);
    if (numero == 0 && !ASansCreation) {
        try {
            TypePartieDeClasse p;
            parties->InitialiserArticle(p);
            p.Nom = ANom;
            p.NumeroClasse = ANumeroClasse;
            p.NumeroPartition = ANumeroPartition;
            numero = parties->Creer(p);
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Partie de classe « %1 » non créée : %2").arg(ANom, e.Message()));
            numero = 0;
        }
    }
    return numero;
}

void TGestionnaireArticlesInitiauxPartieDeClasse::Initialiser(bool ASansCreation) {
    auto* parties = static_cast<TXiPartieDeClasse*>(TableNetDansBase<TXiPartieDeClasse>(BaseXiAmb()));
    if (!parties)
        return;
    auto* classes = static_cast<TXiClasse*>(TableNetDansBase<TXiClasse>(BaseXiAmb()));
    const uint32_t numero =
        CreerPartieDeClasseInitiale(ASansCreation, QString(), 0, classes ? classes->NumeroClasseVide() : 0);
    parties->SetNumeroPartieVide(numero);
}

} // namespace vsm

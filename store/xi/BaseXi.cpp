#include "store/xi/BaseXi.h"

#include "core/invocation/GestionnaireInvocateursMultiplesCS.h"
#include "core/journal/Traceur.h"
#include "platform/rtl/NomDeClasse.h"

namespace vsm {

namespace {

const QStringList& CheminXics() {
    static const QStringList chemin{QString(cEvtXics)};
    return chemin;
}

const QStringList& CheminParamBase() {
    static const QStringList chemin{QString(cEvtParamBase)};
    return chemin;
}

// A failure that the caller does not see still leaves a developer trace.
void TracerEchec(const QString& AContexte, const std::exception& AException) {
    const auto* e = dynamic_cast<const Exception*>(&AException);
    TCustomTraceur::TracerChaine(nullptr, AContexte + QStringLiteral(" : ") +
                                              (e ? e->Message() : QString::fromLocal8Bit(AException.what())));
}

} // namespace

// ---------------------------------------------------------------------------
// Settings and publishers

TParametresBase::~TParametresBase() = default;
void TParametresBase::Reinitialiser() {}

void TPublisherParametresBase::InhiberEvenementsBase() {
    TPublisherStd::InhiberEvenementsBase();
    ActivationEvenement(CheminParamBase(), 0, false);
}

void TPublisherParametresBase::DesinhiberEvenementsBase() {
    ActivationEvenement(CheminParamBase(), 0, true);
    TPublisherStd::DesinhiberEvenementsBase();
}

QStringList TPublisherBaseXi::CheminEvenement(const TXi_* ATable, TypeOperation AGenre, uint32_t ANumero) {
    QStringList chemin{QString(cEvtXics)};
    if (ATable)
        chemin << NomDeClasse(typeid(*ATable));
    if (AGenre != cNotifGenerique || ANumero != 0)
        chemin << NomTypeOperation(AGenre);
    if (ANumero != 0)
        chemin << QString::number(ANumero);
    return chemin;
}

bool TPublisherBaseXi::Abonner(const TXi_* ATable, TypeOperation AGenre, uint32_t ANumero,
                               const TypeCallbackNotification& AMethode) {
    const QStringList chemin = CheminEvenement(ATable, AGenre, ANumero);
    if (!TPublisher::Abonner(chemin, int(chemin.size()) - 1, AMethode))
        return false;
    ++FAbonnements[ATable];
    return true;
}

bool TPublisherBaseXi::Desabonner(const TXi_* ATable, TypeOperation AGenre, uint32_t ANumero,
                                  const TypeCallbackNotification& AMethode) {
    const QStringList chemin = CheminEvenement(ATable, AGenre, ANumero);
    if (!TPublisher::Desabonner(chemin, int(chemin.size()) - 1, AMethode))
        return false;
    auto it = FAbonnements.find(ATable);
    if (it != FAbonnements.end() && --it->second <= 0)
        FAbonnements.erase(it);
    return true;
}

void TPublisherBaseXi::Notifier(const TXi_* ATable, TypeOperation AGenre, void* AData, uint32_t ANumero) {
    if (FAbonnements.empty())
        return;
    if (!FAbonnements.contains(nullptr) && !FAbonnements.contains(ATable))
        return;
    if (EstEnSimulation())
        return;
    const QStringList chemin = CheminEvenement(ATable, AGenre, ANumero);
    TPublisher::Notifier(chemin, int(chemin.size()) - 1, AData);
}

void TPublisherBaseXi::InhiberEvenementsBase() {
    TPublisherParametresBase::InhiberEvenementsBase();
    ActivationEvenement(CheminXics(), 0, false);
}

void TPublisherBaseXi::DesinhiberEvenementsBase() {
    ActivationEvenement(CheminXics(), 0, true);
    TPublisherParametresBase::DesinhiberEvenementsBase();
}

bool TPublisherBaseXi::EstEnSimulation() { return FBase && FBase->EstEnSimulation(); }

int32_t TPublisherBaseXi::NombreAbonnements(const TXi_* ATable) const {
    auto it = FAbonnements.find(ATable);
    return it == FAbonnements.end() ? 0 : it->second;
}

TRequetesXi::~TRequetesXi() = default;

// ---------------------------------------------------------------------------
// Base transaction

void TypeTransactionBaseXi::Valider() {
    for (TypeTransactionXi& t : FTables)
        t.Valider();
    FTables.clear();
    if (FSingletons)
        FSingletons->Commit();
    FSingletons = nullptr;
}

void TypeTransactionBaseXi::Annuler() {
    for (TypeTransactionXi& t : FTables)
        t.Annuler();
    FTables.clear();
    if (FSingletons)
        FSingletons->Rollback();
    FSingletons = nullptr;
}

void TypeTransactionBaseXi::Oublier() {
    FTables.clear();
    FSingletons = nullptr;
}

// ---------------------------------------------------------------------------
// Base

TBaseXi::TBaseXi(int32_t ANumeroBase) : FNumeroBase(ANumeroBase), FPublisher(this) {}

TGestionnaireInvocateursMultiplesCS* TBaseXi::GestionnaireInvocateursCS() {
    if (!FInvocateursCS)
        FInvocateursCS = std::make_unique<TGestionnaireInvocateursMultiplesCS>();
    return FInvocateursCS.get();
}

TBaseXi::~TBaseXi() {
    FObjetsAttaches.clear();
    FObjetsPossedes.clear();
    FGestionnaires.clear();
    for (TRequetesXi* r : FRequetes)
        r->Detruire();
    FRequetes.clear();
    FRequetesParClasse.clear();
    FTablesParClasse.clear();
    FTablesParAncetre.clear();
    FTables.clear();
    FParametres.clear();
}

void TBaseXi::Construire() {
    if (FConstruite)
        return;
    FConstruite = true;
    CreerParametres();
    CreerTables();
    DeclarerTablesParGenre();
    for (const auto& t : FTables)
        t->DefinirAssociationGenres(&FAssocGenres);
    for (const auto& t : FTables)
        t->DeclarerReferences();
    CreerRequetes();
    CreerRequetesVisu();
}

void TBaseXi::AjouterParametres(TParametresBase* AParametres) {
    FParametres.emplace_back(AParametres);
    AParametres->SetPublisher(&FPublisher);
}

void TBaseXi::AjouterTable(TXiClientServeur_* ATable) {
    FTables.emplace_back(ATable);
    FTablesParClasse.insert_or_assign(ATable->ClasseTable(), ATable);
}

void TBaseXi::AjouterRequetes(TRequetesXi* ARequetes) {
    if (!FRequetesParClasse.emplace(std::type_index(typeid(*ARequetes)), ARequetes).second) {
        const QString nom = NomDeClasse(typeid(*ARequetes));
        ARequetes->Detruire();
        throw Exception(QStringLiteral("Erreur interne : requêtes \"") + nom + QStringLiteral("\" déjà créées"));
    }
    FRequetes.push_back(ARequetes);
}

TRequetesXi* TBaseXi::RequetesDeClasse(const std::type_info& AClasse) const {
    auto it = FRequetesParClasse.find(std::type_index(AClasse));
    if (it == FRequetesParClasse.end())
        throw Exception(QStringLiteral("Erreur interne : requêtes \"") + NomDeClasse(AClasse) +
                        QStringLiteral("\" non trouvées"));
    return it->second;
}

TXiClientServeur_* TBaseXi::GetTableFromType(std::type_index AClasse) const {
    auto it = FTablesParClasse.find(AClasse);
    return it == FTablesParClasse.end() ? nullptr : it->second;
}

TXiClientServeur_* TBaseXi::GetTableDeClasse(std::type_index AClasse, bool (*AEstDeClasse)(TXiClientServeur_*)) {
    if (TXiClientServeur_* t = GetTableFromType(AClasse))
        return t;
    if (auto it = FTablesParAncetre.find(AClasse); it != FTablesParAncetre.end())
        return it->second;
    for (const auto& t : FTables) {
        if (AEstDeClasse(t.get())) {
            FTablesParAncetre.emplace(AClasse, t.get());
            return t.get();
        }
    }
    return nullptr;
}

void TBaseXi::DeclarerValeursInterditesTables() {
    for (const auto& t : FTables)
        t->DeclarerValeursInterdites();
}

void TBaseXi::Vider() {
    for (const auto& t : FTables)
        t->Vider();
    FSingletons.Initialiser();
}

void TBaseXi::DeclarerGestionnaireArticlesInitiaux(std::type_index AClasseTable,
                                                   IPtr<IGestionnaireArticlesInitiaux> AGestionnaire) {
    FGestionnaires.insert_or_assign(AClasseTable, std::move(AGestionnaire));
}

void TBaseXi::CreerArticlesInitiaux(std::optional<std::type_index> AClasseTable, bool AOption) {
    if (!AClasseTable) {
        std::vector<std::type_index> classes;
        for (const auto& t : FTables)
            classes.push_back(t->ClasseTable());
        for (const std::type_index& c : classes)
            CreerArticlesInitiaux(c, AOption);
        return;
    }
    auto it = FGestionnaires.find(*AClasseTable);
    TXiClientServeur_* table = GetTableFromType(*AClasseTable);
    if (it == FGestionnaires.end() || !it->second || !table)
        return;
    IPtr<IGestionnaireArticlesInitiaux> gestionnaire = it->second;
    const uint32_t nombre = table->NombreArticles();
    try {
        gestionnaire->Initialiser(AOption);
        gestionnaire->DeclarerArticlesParDefaut(AOption);
        if (!AOption)
            gestionnaire->CreerArticlesInitiaux(nombre);
    } catch (const std::exception& e) {
        TracerEchec(QStringLiteral("Articles initiaux de ") + table->ToString(), e);
    }
}

IPtr<ITransactionBase> TBaseXi::CreerTransaction(bool ASimulation) {
    if (!FProprietaireTransactions)
        throw Exception(QStringLiteral("Base sans propriétaire de transactions"));
    return FProprietaireTransactions->CreerTransaction(ASimulation);
}

bool TBaseXi::EstEnSimulation() const {
    return FProprietaireTransactions && FProprietaireTransactions->EstEnSimulation();
}

void TBaseXi::Attacher(std::type_index AClasse, void* AObjet, std::shared_ptr<void> APossede) {
    FObjetsAttaches.insert_or_assign(AClasse, AObjet);
    if (APossede)
        FObjetsPossedes.push_back(std::move(APossede));
}

void* TBaseXi::ObjetAttache(std::type_index AClasse) const {
    auto it = FObjetsAttaches.find(AClasse);
    return it == FObjetsAttaches.end() ? nullptr : it->second;
}

void TBaseXi::CreerParametres() {}
void TBaseXi::DeclarerTablesParGenre() {}
void TBaseXi::CreerRequetes() {}
void TBaseXi::CreerRequetesVisu() {}
void TBaseXi::SetListeProxies(IPtr<IInterface> AProxies) { FProxies = std::move(AProxies); }
std::vector<std::type_index> TBaseXi::ClassesTablesAPurger() { return {}; }
void TBaseXi::ReinitialiserParametres() {}
void TBaseXi::MettreAJourApresLecture() {}

void TBaseXi::PurgerArticlesOrphelins() {
    for (const std::type_index& classe : ClassesTablesAPurger()) {
        TXiClientServeur_* table = GetTableFromType(classe);
        if (!table)
            continue;
        for (const uint32_t n : table->Numeros()) {
            if (table->NombreReferences(n) != 0)
                continue;
            try {
                table->Supprimer(n);
            } catch (const std::exception& e) {
                TracerEchec(QStringLiteral("Purge de ") + table->ToString(), e);
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Setup

void TSetupBaseXi::DefinirProprietaireTransactions(TBaseXi* ABase, IBaseTrans* AProprietaire) {
    ABase->FProprietaireTransactions = AProprietaire;
}

void TSetupBaseXi::DefinirProxies(TBaseXi* ABase, IPtr<IInterface> AProxies) {
    if (AProxies.get() != ABase->FProxies.get())
        ABase->SetListeProxies(std::move(AProxies));
}

bool TSetupBaseXi::EstEnTransaction(const TBaseXi* ABase) {
    return ABase->FProprietaireTransactions && ABase->FProprietaireTransactions->GetTransactionCourante();
}

void TSetupBaseXi::DebuterTransaction(TBaseXi* ABase, TypeTransactionBaseXi& ATransaction) {
    ATransaction.FTables.clear();
    ATransaction.FTables.reserve(ABase->FTables.size());
    for (const auto& t : ABase->FTables)
        ATransaction.FTables.push_back({t->DebuterTransaction()});
    ABase->FSingletons.InitTransaction();
    ATransaction.FSingletons = &ABase->FSingletons;
}

} // namespace vsm

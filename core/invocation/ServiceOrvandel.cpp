#include "core/invocation/ServiceOrvandel.h"

namespace vsm {

// ---- TServiceOrvandel -----------------------------------------------------

TServiceOrvandel::TServiceOrvandel(const QString& ANom, TStockageDonnees* AStockage)
    : TObjetInterfacable(false), FNom(ANom), FStockage(AStockage),
      FInvocateurErreur(TInvocateurMultiple::Creer<TypeProcSurErreurService>()) {}

TServiceOrvandel::~TServiceOrvandel() {
    FServiceActif = false;
    if (FStockage && FStockage->Proprietaire() == this)
        delete FStockage;
    FStockage = nullptr;
}

bool TServiceOrvandel::Invoquer() {
    if (FEnCours)
        return false;
    FEnCours = true;
    try {
        if (FStockage)
            FStockage->Nettoyer();
        IPtr<IErreur> erreur = Executer();
        if (erreur)
            FInvocateurErreur->Invocateur()(erreur.get());
    } catch (...) {
        FEnCours = false;
        throw;
    }
    FEnCours = false;
    if (FInvoquerUneSeuleFois)
        FServiceActif = false;
    return true;
}

// ---- TServiceObjets -------------------------------------------------------

bool TServiceObjets::Ajouter(TObjetInterfacable* AObjet) {
    TDonneesObjets& objets = Objets();
    if (!AObjet || objets.IndexOf(AObjet) >= 0)
        return false;
    objets.Add(AObjet);
    return true;
}

bool TServiceObjets::Enlever(TObjetInterfacable* AObjet) { return AObjet && Objets().Extract(AObjet); }

int32_t TServiceObjets::Chercher(TObjetInterfacable* AObjet) { return Objets().IndexOf(AObjet); }

// ---- TServiceInterfaces ---------------------------------------------------

TServiceInterfaces::TServiceInterfaces(const QString& ANom, TStockageDonnees* AStockage)
    : TServiceOrvandel(ANom, AStockage) {
    if (!FStockage)
        FStockage = new TStockageInterfaces(this);
}

bool TServiceInterfaces::Ajouter(IInterface* AInterface) {
    TDonneesInterfaces& liste = Interfaces();
    if (!AInterface || liste.IndexOf(AInterface) >= 0)
        return false;
    liste.Add(IPtr<IInterface>(AInterface));
    return true;
}

bool TServiceInterfaces::Enlever(IInterface* AInterface) { return AInterface && Interfaces().Remove(AInterface); }

// ---- TSingletonService -----------------------------------------------------

TServiceOrvandel* TSingletonService::Creer(TEtat& AEtat, TServiceOrvandel* (*ACreer)(),
                                           TServicesApplication::TypeGenreService AGenre,
                                           TServicesApplication::TypePriorite APriorite, bool AActif,
                                           const TInfoClasseFinalisable* AClasse) {
    TServiceOrvandel* service = ACreer();
    service->MarquerConstruit();
    if (TStockageDonnees* stockage = service->Stockage())
        stockage->SetProprietaire(service);
    AEtat.Service = service;
    TServicesApplication::Ajouter(service, AGenre, APriorite, AActif);
    TClasseFinalisable::InscrireFinalisation(AClasse);
    return service;
}

void TSingletonService::Detruire(TEtat& AEtat) {
    TServiceOrvandel* service = std::exchange(AEtat.Service, nullptr);
    if (!service)
        return;
    TServicesApplication::Enlever(service);
    service->Liberer();
}

// ---- TServicesApplication -------------------------------------------------

namespace {
using TListeServices = std::vector<IPtr<IServiceOrvandel>>;
struct TTableServices {
    std::array<std::array<TListeServices, 3>, 2> Listes;
};
std::unique_ptr<TTableServices>& Table() {
    static std::unique_ptr<TTableServices> table;
    return table;
}
TTableServices& TableCreee() {
    std::unique_ptr<TTableServices>& t = Table();
    if (!t) {
        t = std::make_unique<TTableServices>();
        TClasseFinalisable::InscrireFinalisation(&TServicesApplication::Classe);
    }
    return *t;
}
bool Retirer(TTableServices& ATable, IServiceOrvandel* AService) {
    for (auto& genre : ATable.Listes)
        for (TListeServices& liste : genre)
            for (auto it = liste.begin(); it != liste.end(); ++it)
                if (it->get() == AService) {
                    IPtr<IServiceOrvandel> garde = std::move(*it);
                    liste.erase(it);
                    return true;
                }
    return false;
}
} // namespace

constinit const TInfoClasseFinalisable TServicesApplication::Classe = {"TServicesApplication",
                                                                       &TServicesApplication::Finaliser};

bool TServicesApplication::Ajouter(IServiceOrvandel* AServiceOrvandel, TypeGenreService AGenreService,
                                   TypePriorite APriorite, bool AActiverService) {
    if (!AServiceOrvandel || AGenreService > S_OnIdle || APriorite > PS_3)
        return false;
    TTableServices& table = TableCreee();
    IPtr<IServiceOrvandel> service(AServiceOrvandel);
    const bool deja = Retirer(table, AServiceOrvandel);
    table.Listes[AGenreService][APriorite].push_back(service);
    if (AActiverService)
        service->SetServiceActif(true);
    return !deja;
}

bool TServicesApplication::Enlever(IServiceOrvandel* AServiceOrvandel) {
    if (!Table())
        return false;
    return Retirer(*Table(), AServiceOrvandel);
}

bool TServicesApplication::Invoquer(TypeGenreService AGenreService) {
    TTableServices& table = TableCreee();
    bool resultat = true;
    if (AGenreService > S_OnIdle)
        return resultat;
    for (int priorite = PS_1; priorite <= PS_3; ++priorite) {
        const TListeServices copie = table.Listes[AGenreService][size_t(priorite)];
        for (const IPtr<IServiceOrvandel>& service : copie)
            if (service->GetServiceActif())
                resultat = service->Invoquer() && resultat;
    }
    return resultat;
}

void TServicesApplication::Arreter() {
    TTableServices& table = TableCreee();
    for (auto& genre : table.Listes)
        for (TListeServices& liste : genre) {
            const TListeServices copie = liste;
            for (const IPtr<IServiceOrvandel>& service : copie)
                service->SetServiceActif(false);
        }
}

void TServicesApplication::Finaliser() { std::unique_ptr<TTableServices> ancienne = std::move(Table()); }

} // namespace vsm

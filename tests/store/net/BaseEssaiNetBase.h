#pragma once
// A small two-table school store ("Matieres", "Notes") with its stored base
// made through an instanciator, as an edition makes its bases, for the tests
// of the stored base's file set, opening, saving and loading.

#include "core/invocation/InvocateurMultiple.h"
#include "store/net/InstanciateurBase.h"
#include "store/net/NetBase.h"
#include "store/net/NetDatabaseFormatter.h"
#include "store/net/NetXi.h"
#include "store/xi/BaseXi.h"
#include "tests/store/BaseMatieresNotes.h"
#include "tests/store/FichiersEssai.h"
#include "tests/store/MessagesResultat.h"

namespace vsm::test_netbase {

using essai::Messages;

using essai::Lire;
using essai::Poser;
using essai::TMatiere;
using essai::TNote;
using essai::TXiMatiere;
using essai::TXiNote;
using TBaseEssai = essai::TBaseMatieresNotes;

inline constexpr TClasseNetDatabaseFormatter ClasseEssaiNB =
    ClasseNetDatabaseFormatter("TNetFormatterEssaiNB", 0x4E56, 3, true);

inline const TypeVersion& VersionProgramme() {
    static const TypeVersion v({7, 2, 0, 1}, QStringLiteral("Vesmarin"));
    return v;
}

// What the stored base of the tests declares, and the program version it runs as.
struct TReglagesEssai {
    TypeVersion VersionCourante = VersionProgramme();
    // The layout version from which "Notes" is stored.
    std::vector<uint8_t> VersionNotes{1, 0};
    int NombreDeclarations = 0;
};

class TNetBaseEssai : public TNetBase {
public:
    TNetBaseEssai(int32_t ANumero, TGestionnaireInvocateursMultiples* AInvocateurs,
                  IPtr<IPersonnalisationNetBase> AInstanciateur, TypeEtatNetBase AOptions, TBaseXi* ABaseXi,
                  TReglagesEssai* AReglages)
        : TNetBase(ANumero, AInvocateurs, std::move(AInstanciateur), AOptions, ABaseXi), FReglages(AReglages) {
        SetVersionCourante(AReglages->VersionCourante);
    }
    void DeclarerTables() override {
        ++FReglages->NombreDeclarations;
        auto identique = [](TNetBase* B, const std::vector<uint8_t>& N, ISessionDeTravail*, const QString& Nom,
                            TXiClientServeur_* Xi,
                            TBaseXi* BX) -> TNetXi* { return Creer<TNetXiIdentique>(B, N, Nom, Xi, BX); };
        DeclarerTable(identique, typeid(TXiMatiere), {1, 0}, QStringLiteral("Matieres"));
        DeclarerTable(identique, typeid(TXiNote), FReglages->VersionNotes, QStringLiteral("Notes"));
    }
    // Records what listeners are told, in order.
    std::vector<TypeEvenementNetBase> Evenements;
    void Ecouter() {
        EvenementsNetBase()->Ajouter(TEvenementNetBase(this, &TNetBaseEssai::SurEvenement));
        FEcoute = true;
    }
    // The base tells its destruction from its own destructor, after this part is gone.
    ~TNetBaseEssai() override {
        if (FEcoute)
            EvenementsNetBase()->Enlever(TEvenementNetBase(this, &TNetBaseEssai::SurEvenement));
    }

protected:
    TNetBase* NouvelleInstance(int32_t ANumero, TGestionnaireInvocateursMultiples* AInvocateurs,
                               IPtr<IPersonnalisationNetBase> AInstanciateur, TypeEtatNetBase AOptions,
                               TBaseXi* ABaseXi) override {
        return Creer<TNetBaseEssai>(ANumero, AInvocateurs, std::move(AInstanciateur), AOptions, ABaseXi, FReglages);
    }

private:
    void SurEvenement(TNetBase*, TypeEvenementNetBase AEvenement) { Evenements.push_back(AEvenement); }
    TReglagesEssai* FReglages;
    bool FEcoute = false;
};

// The publication target of the tests: what it was given.
class TCibleEssai : public TObjetInterfacable, public ICiblePublicationBase {
    VSM_INTERFACES(TObjetInterfacable, ICiblePublicationBase)
public:
    void SetContexteSerialisation(IContexteSerialisation* AContexte) override { Contexte = AContexte; }
    void AjouterListeProxies(TListeProxiesServicesInvocables* AListe) override { Listes.push_back(AListe); }
    void RetirerListeProxies(TListeProxiesServicesInvocables* AListe) override {
        Listes.erase(std::remove(Listes.begin(), Listes.end(), AListe), Listes.end());
    }
    IContexteSerialisation* Contexte = nullptr;
    std::vector<TListeProxiesServicesInvocables*> Listes;
};

class TInstanciateurEssai : public TCustomInstanciateurBase {
public:
    explicit TInstanciateurEssai(TReglagesEssai* AReglages, bool AAvecProxies = true)
        : TCustomInstanciateurBase(AAvecProxies), Cible(Creer<TCibleEssai>()), FReglages(AReglages),
          FListe(Creer<TListeNetFormatterClass>(&ClasseEssaiNB,
                                                std::vector<const TClasseNetFormatter*>{&ClasseEssaiNB})) {}

    void CreerFichierNetBase(TNetBase* ANetBase, IPtr<IFichierNetBase>& AFichier) override {
        AFichier = IPtr<IFichierNetBase>(Creer<TFichierNetBase>(ANetBase, FListe, QStringLiteral(".npr")));
    }
    void GetListeFormatterClass(IPtr<IListeNetFormatterClass>& AListe) override { AListe = FListe; }
    void GetModesOuverture(TNetBase*, TypeModesOuvertureFichier& AModes) override { AModes = Modes; }
    void CreerBase(int32_t ANumero, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override {
        ABaseXi = new TBaseEssai(ANumero);
        ANetBase =
            Creer<TNetBaseEssai>(ANumero, &Invocateurs, IPtr<IPersonnalisationNetBase>(this), 0, ABaseXi, FReglages);
    }
    void GetPatcheurs(TNetBase*, std::vector<IPtr<IPatcheurBase>>& APatcheurs) override { APatcheurs = Patcheurs; }

    TypeModesOuvertureFichier Modes{GOF_LectureEcriture};
    std::vector<IPtr<IPatcheurBase>> Patcheurs;
    TGestionnaireInvocateursMultiples Invocateurs;
    IPtr<TCibleEssai> Cible;

protected:
    IPtr<ICiblePublicationBase> CiblePublication() override { return IPtr<ICiblePublicationBase>(Cible.get()); }

private:
    TReglagesEssai* FReglages;
    IPtr<IListeNetFormatterClass> FListe;
};

// A store with its stored base, freed together.
struct TCoupleEssai {
    explicit TCoupleEssai(IPtr<TInstanciateurEssai> AInstanciateur, int32_t ANumero = 0)
        : Instanciateur(std::move(AInstanciateur)) {
        TBaseXi* b = nullptr;
        TNetBase* n = nullptr;
        Instanciateur->CreerBase(ANumero, b, n);
        Base.reset(static_cast<TBaseEssai*>(b));
        Stockee = static_cast<TNetBaseEssai*>(n);
    }
    ~TCoupleEssai() { Stockee->Detruire(); }
    TCoupleEssai(const TCoupleEssai&) = delete;
    TCoupleEssai& operator=(const TCoupleEssai&) = delete;

    // A new base in memory, filled, written to AChemin.
    void Creer(const QString& AChemin) {
        IPtr<IErreur> e;
        Stockee->NouvelleBase(
            AChemin, {}, e, nullptr, false, {}, [this](TNetBase*) { Base->Remplir(); }, nullptr);
    }
    void Ouvrir(const QString& AChemin, const TypeModesOuvertureFichier& AModes = {}) {
        IPtr<IErreur> e;
        Stockee->OuvrirBase(AChemin, AModes, e, nullptr, {}, nullptr);
    }

    IPtr<TInstanciateurEssai> Instanciateur;
    std::unique_ptr<TBaseEssai> Base;
    TNetBaseEssai* Stockee = nullptr;
};

} // namespace vsm::test_netbase

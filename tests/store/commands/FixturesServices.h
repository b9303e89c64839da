#pragma once
// A base of civilities and classes with a business service declared like the
// real ones, a transaction owner that runs real base transactions and keeps a
// journal of how they ended, and a transport that carries packed calls from
// one base's proxy list to another's.

#include "../xi/FixturesClientServeur.h"
#include "store/commands/SerialisateurNumeroArticle.h"
#include "store/commands/ServiceAmberon.h"
#include "tests/store/commands/IServiceEssaiBase.h"

#include "core/invocation/SerialisationAuto.h"
#include "store/net/ContexteSerialisation.h"

#include <QtCore/QStringList>

namespace vsm::test {

// The civility whose Code is 0 is a built-in default article.
class TXiCiviliteAvecDefaut : public TXiCivilite {
public:
    bool EstModifiable(uint32_t ANumero) override { return !EstParDefaut(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return !EstParDefaut(ANumero); }

private:
    bool EstParDefaut(uint32_t ANumero) const {
        const TCivilite* c = Contenu(ANumero);
        return c && c->Code == 0;
    }
};

class TBaseServices : public TBaseXi {
public:
    TBaseServices() : TBaseXi(0) { Construire(); }
    void CreerTables() override {
        Civilites = new TXiCiviliteAvecDefaut;
        Classes = new TXiClasse;
        AjouterTable(Civilites);
        AjouterTable(Classes);
    }
    void DeclarerTablesParGenre() override { AssociationGenres().Declarer(&TypeInfoGenreTest, {Civilites, Classes}); }

    // The tables by genre value: civilities, classes, and nothing for GT_Autre.
    std::vector<TXiClientServeur_*> TablesParGenre() const { return {Civilites, Classes, nullptr}; }

    TXiCiviliteAvecDefaut* Civilites = nullptr;
    TXiClasse* Classes = nullptr;
};

// An open transaction of a base: the tables' own transaction, ended once.
class TTransactionEssai : public TObjetInterfacable, public ITransactionBase {
    VSM_INTERFACES(TObjetInterfacable, ITransactionBase)
public:
    TTransactionEssai(TBaseXi* ABase, bool ASimulation, QStringList* AJournal)
        : FSimulation(ASimulation), FJournal(AJournal) {
        TSetupBaseXi::DebuterTransaction(ABase, FTransaction);
    }
    ~TTransactionEssai() override {
        if (!FTerminee)
            FTransaction.Annuler();
    }
    int32_t GetNiveau() override { return 1; }
    void Annuler() override {
        Terminer(QStringLiteral("annuler"));
        FTransaction.Annuler();
    }
    void Valider() override {
        Terminer(QStringLiteral("valider"));
        FTransaction.Valider();
    }
    IPtr<ITransactionBase> DebuterSousTransaction() override { return nullptr; }
    void AjouterInfosSupplementaires(TInfosTransactionSupplementaire* AInfos) override { delete AInfos; }
    TInfosTransactionSupplementaire* GetInfosSupplementaire(const QString&) override { return nullptr; }
    IPtr<ITransactionBase> GetTransactionParente() override { return nullptr; }
    bool EstSimulation() override { return FSimulation; }

private:
    void Terminer(const QString& AComment) {
        if (FTerminee)
            throw Exception(QStringLiteral("transaction déjà terminée"));
        FTerminee = true;
        *FJournal << (FSimulation ? QStringLiteral("simulation ") : QString()) + AComment;
    }

    TypeTransactionBaseXi FTransaction;
    bool FSimulation;
    bool FTerminee = false;
    QStringList* FJournal;
};

// The stored base's share of transactions, as the services see it.
class TProprietaireEssai : public TObjetInterfacable, public IBaseTrans {
    VSM_INTERFACES(TObjetInterfacable, IBaseTrans)
public:
    explicit TProprietaireEssai(TBaseXi* ABase) : TObjetInterfacable(false), FBase(ABase) {
        TSetupBaseXi::DefinirProprietaireTransactions(FBase, this);
    }
    ~TProprietaireEssai() override { TSetupBaseXi::DefinirProprietaireTransactions(FBase, nullptr); }
    IPtr<ITransactionBase> CreerTransaction(bool ASimulation) override {
        return IPtr<ITransactionBase>(Creer<TTransactionEssai>(FBase, ASimulation, &Journal));
    }
    IPtr<ITransactionBase> GetTransactionCourante() override { return nullptr; }
    void SetTransactionCourante(ITransactionBase*) override {}
    bool EstEnSimulation() override { return false; }
    TGestionnaireInvocateursMultiples* GetGestionnaireInvocateurs() override { return nullptr; }

    QStringList Journal;

private:
    TBaseXi* FBase;
};

// The test service: civilities by number, and a designation by genre.
class TServiceEssaiBase : public TServiceAmberon, public IServiceEssaiBase {
    VSM_INTERFACES(TServiceAmberon, IServiceEssaiBase)
public:
    TServiceEssaiBase(TListeProxiesServicesInvocables* AListe, TBaseServices* ABase)
        : TServiceAmberon(AListe, ABase, nullptr), FBase(ABase) {}

    // The serializers of every article-number argument, on the tables of ABase.
    static void DeclarerSerialisateurs(IInfoServiceInvocable* AInfo, TBaseServices* ABase) {
        using namespace SerialisateurNumeroArticle;
        AffecterSerialisateurNumeroArticle(AInfo, QStringLiteral("Creer"), QStringLiteral("ANumeroCree"),
                                           ABase->Civilites);
        AffecterSerialisateurNumeroArticle(AInfo, QStringLiteral("ModifierCode"), QStringLiteral("ANumero"),
                                           ABase->Civilites);
        AffecterSerialisateurNumeroArticle(AInfo, QStringLiteral("Supprimer"), QStringLiteral("ANumero"),
                                           ABase->Civilites);
        AffecterSerialisateurNumeroArticle(AInfo, QStringLiteral("SupprimerTableau"),
                                           QStringLiteral("ANumeros.Elements"), ABase->Civilites);
        for (const char* parametre : {"ANumero", "ADesigne"})
            AffecterSerialisateurNumeroEtGenreArticle(AInfo, QStringLiteral("Designer"), QString::fromLatin1(parametre),
                                                      ABase->TablesParGenre(), QStringLiteral("AGenre"));
    }

    void Creer(int32_t ACode, uint32_t& ANumeroCree) override {
        ExecuterEnTransaction([&] { ANumeroCree = FBase->Civilites->Creer(TCivilite{0, ACode}); });
    }
    void ModifierCode(uint32_t ANumero, int32_t ACode) override {
        ExecuterEnTransaction([&] {
            VerifierArticleModifiable(FBase->Civilites, ANumero);
            TCivilite c = *FBase->Civilites->Contenu(ANumero);
            c.Code = ACode;
            FBase->Civilites->Modifier(ANumero, c);
        });
    }
    void Supprimer(uint32_t ANumero) override {
        ExecuterEnTransaction([&] {
            VerifierArticleSupprimable(FBase->Civilites, ANumero);
            FBase->Civilites->Supprimer(ANumero);
        });
    }
    void SupprimerTableau(const std::vector<uint32_t>& ANumeros) override {
        ExecuterEnTransaction([&] {
            for (uint32_t numero : ANumeros) {
                VerifierArticleSupprimable(FBase->Civilites, numero);
                FBase->Civilites->Supprimer(numero);
            }
        });
    }
    // Designates ANumero in ADesigne.
    void Designer(uint8_t AGenre, uint32_t ANumero, uint32_t& ADesigne) override {
        GenreRecu = AGenre;
        NumeroRecu = ANumero;
        DesigneRecu = ADesigne;
        ADesigne = ANumero;
    }

    uint8_t GenreRecu = 0xFF;
    uint32_t NumeroRecu = 0xFFFFFFFF;
    uint32_t DesigneRecu = 0xFFFFFFFF;

protected:
    void DeclarerProxies() override {
        ++Declarations;
        IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceEssaiBase>();
        DeclarerSerialisateurs(info.get(), FBase);
        AjouterProxyGenerique(info);
    }

public:
    int Declarations = 0;

private:
    TBaseServices* FBase;
};

// A base with its proxy list, its transaction owner and its service.
struct TBaseAvecService {
    TBaseAvecService() { Service = CreerService<TServiceEssaiBase>(&Proxies, &Base); }
    // Creates civilities with these codes; answers their numbers.
    std::vector<uint32_t> Civilites(std::initializer_list<int32_t> ACodes) {
        std::vector<uint32_t> numeros;
        for (int32_t code : ACodes)
            numeros.push_back(Base.Civilites->Creer(TCivilite{0, code}));
        return numeros;
    }
    std::vector<int32_t> Codes() const {
        std::vector<int32_t> codes;
        for (uint32_t n : Base.Civilites->Numeros())
            codes.push_back(Base.Civilites->Contenu(n)->Code);
        return codes;
    }

    TBaseServices Base;
    TProprietaireEssai Proprietaire{&Base};
    TListeProxiesServicesInvocables Proxies;
    // The tables by the names the serializers give them, as a stored base's
    // context gives its stored tables.
    IPtr<IContexteSerialisation> Contexte{ContexteDesTables(&Base)};

    static IContexteSerialisation* ContexteDesTables(TBaseXi* ABase) {
        auto* contexte = Creer<TContexteSerialisation>();
        for (int32_t i = 0; ABase && i < ABase->NombreTables(); ++i)
            contexte->SetObjet(NomTableXi(ABase->GetTableFromIndex(i)), TObjetContexte(ABase->GetTableFromIndex(i)));
        return contexte;
    }
    TServiceEssaiBase* Service = nullptr;
};

// Carries packed calls to another base's proxy list, each side with its own context.
class TTransportBases : public TObjetInterfacable, public IInvocateurService {
    VSM_INTERFACES(TObjetInterfacable, IInvocateurService)
public:
    TTransportBases(TBaseAvecService* AClient, TBaseAvecService* AServeur) : FClient(AClient), FServeur(AServeur) {}
    void InvoquerService(const TGUID& AGuidService, int32_t AIndiceMethode, const QByteArray& AArguments, int32_t, bool,
                         QByteArray& AResultat) override {
        Arguments = AArguments;
        FServeur->Proxies.InvoquerViaProxy(AGuidService, AIndiceMethode, FServeur->Contexte.get(), AArguments, 0,
                                           AResultat);
        Resultat = AResultat;
    }
    IPtr<IContexteSerialisation> GetContexte() override { return FClient->Contexte; }

    QByteArray Arguments;
    QByteArray Resultat;

private:
    TBaseAvecService* FClient;
    TBaseAvecService* FServeur;
};

} // namespace vsm::test

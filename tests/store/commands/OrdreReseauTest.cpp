#include "store/commands/OrdreReseau.h"

#include "core/meta/BinaryFormatter.h"
#include "core/meta/Flux.h"
#include "core/meta/ListeMetaInfo.h"
#include "store/commands/ParametresComplementaires.h"

#include <gtest/gtest.h>

using namespace vsm;

namespace {

struct TBanc {
    explicit TBanc(const QByteArray& AOctets = QByteArray()) : Flux(AOctets) {
        Formateur = IPtr<TBinaryFormatter>(Creer<TBinaryFormatter>(nullptr, true, &Flux, false));
    }
    TFluxMemoire Flux;
    IPtr<TBinaryFormatter> Formateur;
};

IPtr<IResultat> Erreur(const QString& AMessage) {
    return IPtr<IResultat>(Creer<TErreur>(AMessage)->InterfaceResultat());
}

// An order that asks a question and answers with an error result naming it.
class TQuestion : public TOrdreReseau {
    VSM_SERIALIZABLE(TQuestion)
public:
    using TOrdreReseau::TOrdreReseau;
    QString Question() { return GetChaine(1); }
    void SetQuestion(const QString& A) { SetChaine(1, A); }

    IPtr<IResultat> Traiter() override {
        Etapes << "Traiter";
        return Erreur("réponse à " + Question());
    }
    void AvantTraitement() override { Etapes << "Avant"; }
    void ApresTraitement() override { Etapes << "Apres"; }
    QStringList Etapes;
};
inline constexpr TDeclarationProprietePubliee DeclarationsTQuestion[] = {{"Question", tkUString, "string"}};
inline constinit const TInfosProprietesPubliees ProprietesTQuestion{&TQuestion::Classe, &ProprietesTOrdreReseau,
                                                                    DeclarationsTQuestion};
VSM_DEFINIR_SERIALIZABLE(TQuestion, TOrdreReseau, &ProprietesTQuestion)

class TAvis : public TCommandeReseau {
    VSM_SERIALIZABLE(TAvis)
public:
    using TCommandeReseau::TCommandeReseau;
    IPtr<IResultat> Traiter() override { return nullptr; }
};
VSM_DEFINIR_SERIALIZABLE(TAvis, TCommandeReseau, &ProprietesTOrdreReseau)

// A peer context: both channels write the request as a transport would and
// keep its bytes; it may also name a default behaviour.
class TContexte : public TObjetInterfacable,
                  public IComportementSynchrone,
                  public IComportementAsynchrone,
                  public IContexteOrdres {
    VSM_INTERFACES(TObjetInterfacable, IComportementSynchrone, IComportementAsynchrone, IContexteOrdres)
public:
    explicit TContexte(TypeClasseComportement ADefaut = nullptr) : TObjetInterfacable(true), FDefaut(ADefaut) {}
    IPtr<IResultat> EnvoyerEtAttendre(TOrdreReseau* AOrdre, void* AArgument) override {
        return Envoyer(AOrdre, AArgument);
    }
    IPtr<IResultat> Envoyer(TOrdreReseau* AOrdre, void* AArgument) override {
        TBanc banc;
        vsm::Serialiser(&TFSModeRequete, AOrdre->Interface(), banc.Formateur.get());
        Requete = banc.Flux.Octets();
        Argument = AArgument;
        return Erreur("envoyé");
    }
    TypeClasseComportement ComportementParDefaut() override { return FDefaut; }
    QByteArray Requete;
    void* Argument = nullptr;

private:
    TypeClasseComportement FDefaut;
};

// A context with no channel at all.
class TContexteMuet : public TObjetInterfacable {
public:
    TContexteMuet() : TObjetInterfacable(true) {}
};

class OrdreReseau : public ::testing::Test {
protected:
    void SetUp() override {
        TCustomParametre::DeclarerClassesParametres();
        DeclarerParametresComplementaires();
    }
};

} // namespace

TEST_F(OrdreReseau, ExecutedLocallyItProcessesItselfAndKeepsTheResult) {
    IPtr<TQuestion> q(Creer<TQuestion>());
    q->SetQuestion("l'heure");
    IPtr<IResultat> r = q->Executer(&TComportementLocal);
    EXPECT_EQ(q->Etapes, (QStringList{"Avant", "Traiter", "Apres"}));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Message(), "réponse à l'heure");
    EXPECT_EQ(q->ResultatTraiter().get(), r.get());
    EXPECT_EQ(q->GetNomOrdre(), "TQuestion");
}

TEST_F(OrdreReseau, WithoutBehaviourTheContextChoosesOrNothingHappens) {
    IPtr<TQuestion> seul(Creer<TQuestion>());
    EXPECT_FALSE(seul->Executer());
    EXPECT_TRUE(seul->Etapes.isEmpty());

    IPtr<IInterface> muet(Creer<TContexteMuet>()->Interface());
    IPtr<TQuestion> sansDefaut(Creer<TQuestion>(muet.get()));
    EXPECT_FALSE(sansDefaut->Executer());

    auto* contexte = Creer<TContexte>(&TComportementLocal);
    IPtr<IContexteOrdres> garde(contexte);
    IPtr<TQuestion> q(Creer<TQuestion>(contexte->Interface()));
    ASSERT_TRUE(q->Executer());
    EXPECT_EQ(q->Etapes, (QStringList{"Avant", "Traiter", "Apres"}));
}

// The first byte of a request says whether a response is expected: always
// for an order, for a command only when it is sent synchronously.
TEST_F(OrdreReseau, TheFirstRequestByteTellsWhetherAResponseIsExpected) {
    struct Cas {
        bool commande;
        TypeClasseComportement comportement;
        char octet;
    };
    const Cas cas[] = {
        {false, &TComportementSynchrone, 1},
        {false, &TComportementAsynchrone, 1},
        {true, &TComportementSynchrone, 1},
        {true, &TComportementAsynchrone, 0},
    };
    for (const Cas& c : cas) {
        auto* contexte = Creer<TContexte>();
        IPtr<IContexteOrdres> garde(contexte);
        TOrdreReseau* o = c.commande ? static_cast<TOrdreReseau*>(Creer<TAvis>(contexte->Interface()))
                                     : Creer<TQuestion>(contexte->Interface());
        IPtr<IComportementLocal> gardeOrdre(o);
        int argument = 0;
        IPtr<IResultat> r = o->Executer(c.comportement, &argument);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->Message(), "envoyé");
        ASSERT_FALSE(contexte->Requete.isEmpty());
        EXPECT_EQ(contexte->Requete.at(0), c.octet) << c.commande << " " << c.comportement->Nom;
        EXPECT_EQ(contexte->Argument, &argument);
        EXPECT_FALSE(o->ReponseEnvoiCourant()) << "the flag of the sending is restored afterwards";
    }
}

TEST_F(OrdreReseau, RequestAndResponseCarryTheirOwnParameters) {
    IPtr<TQuestion> q(Creer<TQuestion>());
    q->SetQuestion("le temps");
    q->SetResultatTraiter(Erreur("pluie"));

    TBanc requete;
    vsm::Serialiser(&TFSModeRequete, q->Interface(), requete.Formateur.get());
    const QByteArray octetsRequete = requete.Flux.Octets();
    EXPECT_TRUE(octetsRequete.contains("Question"));
    EXPECT_FALSE(octetsRequete.contains("ResultatTraiter")) << "the result is not part of the request";

    TBanc reponse;
    vsm::Serialiser(&TFSModeReponse, q->Interface(), reponse.Formateur.get());
    const QByteArray octetsReponse = reponse.Flux.Octets();
    EXPECT_TRUE(octetsReponse.contains("ResultatTraiter"));
    EXPECT_FALSE(octetsReponse.contains("Question"));
    EXPECT_TRUE(octetsReponse.contains("pluie"));

    // The other side reads the request, processes it and answers.
    IPtr<TQuestion> recue(Creer<TQuestion>());
    TBanc lecture(octetsRequete);
    vsm::Deserialiser(&TFSModeRequete, recue->Interface(), lecture.Formateur.get());
    EXPECT_EQ(lecture.Flux.Restant(), 0);
    EXPECT_EQ(recue->Question(), "le temps");
    EXPECT_FALSE(recue->ReponseEnvoiCourant()) << "the byte written was that of no sending";

    IPtr<TQuestion> retour(Creer<TQuestion>());
    TBanc lectureReponse(octetsReponse);
    vsm::Deserialiser(&TFSModeReponse, retour->Interface(), lectureReponse.Formateur.get());
    ASSERT_TRUE(retour->ResultatTraiter());
    EXPECT_EQ(retour->ResultatTraiter()->Message(), "pluie");
}

TEST_F(OrdreReseau, BehaviourFailuresComeBackAsErrorResults) {
    IPtr<IInterface> muet(Creer<TContexteMuet>()->Interface());
    IPtr<TQuestion> q(Creer<TQuestion>(muet.get()));
    IPtr<IResultat> r = q->Executer(&TComportementSynchrone);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_EQ(r->Message(), "Le comportement client serveur TComportementSynchrone n'est pas implémenté par la classe");
    r = q->Executer(&TComportementAsynchrone);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Message(),
              "Le comportement client serveur TComportementAsynchrone n'est pas implémenté par la classe");

    IPtr<TQuestion> sansContexte(Creer<TQuestion>());
    EXPECT_FALSE(sansContexte->Executer(&TComportementSynchrone)) << "no context, no result";

    IPtr<IResultat> pasUnOrdre(Creer<TErreur>(QStringLiteral("x"))->InterfaceResultat());
    r = TComportementLocal.Executer(&TComportementLocal, ObjetDe(pasUnOrdre.get()), nullptr, nullptr);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Message(), "L'objet de classe TErreur n'est pas un TOrdreReseau");
}

TEST_F(OrdreReseau, AReaderCreatesOrdersThatFreeThemselves) {
    IPtr<IMetaInfoClasse> mi = TObjetSerialisable::DeclarerMetaInfoClasse(&TQuestion::Classe);
    IPtr<IInstanciateur> instanciateur = Supports<IInstanciateur>(mi);
    ASSERT_TRUE(instanciateur);
    TObjetInterfacable* objet = instanciateur->Instancier();
    ASSERT_TRUE(objet);
    IPtr<IInterface> garde(objet->Interface());
    auto* q = dynamic_cast<TQuestion*>(objet);
    ASSERT_TRUE(q);
    EXPECT_TRUE(q->LiberationAutomatique());
    EXPECT_FALSE(q->Contexte());
    EXPECT_TRUE(q->ReponseAttendue());

    // An order travels whole through the formatter with its class.
    q->SetQuestion("qui");
    TBanc ecrit;
    ecrit.Formateur->EcrireInterface(q->Interface(), &TFSComplet);
    TBanc lu(ecrit.Flux.Octets());
    IPtr<IInterface> relu = lu.Formateur->LireInterface(&TFSComplet);
    auto* copie = dynamic_cast<TQuestion*>(ObjetDe(relu.get()));
    ASSERT_TRUE(copie);
    EXPECT_EQ(copie->Question(), "qui");
}

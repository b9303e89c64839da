#include "store/net/NetXi.h"

#include "core/crypto/ChiffreurAES128.h"
#include "core/meta/BinaryFormatter.h"
#include "core/meta/SousErreur.h"
#include "store/net/DictionnaireConvertisseurs.h"
#include "store/net/NetBase.h"
#include "store/net/ResultatsBase.h"
#include "store/net/SessionDeTravail.h"
#include "store/xi/BaseXi.h"
#include "store/xi/ExceptionsNet.h"

#include <typeinfo>

namespace vsm {

namespace {

IPtr<IErreur> Erreur(const QString& ATexte) { return IPtr<IErreur>(Creer<TErreur>(ATexte)); }

[[noreturn]] void LeverErreur(IPtr<IResultat> AResultat) {
    if (AResultat)
        AResultat->Lever();
    throw EResultat();
}

// A temporary record of the table, given back on every way out.
class TEnregistrementTemporaire {
public:
    explicit TEnregistrementTemporaire(TXi_* AXi) : FXi(AXi), FContenu(AXi->AllouerContenu(true)) {}
    ~TEnregistrementTemporaire() { FXi->LibererContenu(FContenu, true); }
    TEnregistrementTemporaire(const TEnregistrementTemporaire&) = delete;
    TEnregistrementTemporaire& operator=(const TEnregistrementTemporaire&) = delete;
    void* Contenu() const { return FContenu; }

private:
    TXi_* FXi;
    void* FContenu;
};

} // namespace

TNetXi::TNetXi(TNetBase* ANetBase, const std::vector<uint8_t>& ANumeros, const QString& ANom, TXiClientServeur_* AXi,
               TBaseXi* ABaseXi)
    : TCustomNetTable(ANetBase, ANom, ANumeros), FXi(AXi), FBaseXi(ABaseXi) {
    if (FXi && !(ANetBase && ANetBase->AEtat(ENB_SansPersistance))) {
        FXi->SetPersistance(IPtr<IPersistanceXi>(static_cast<IPersistanceXi*>(this)));
        FLienInstalle = true;
    }
}

TNetXi::~TNetXi() {
    if (FLienInstalle && FXi && FXi->GetPersistance().get() == static_cast<IPersistanceXi*>(this))
        FXi->SetPersistance(nullptr);
}

void TNetXi::AvantChangement(int32_t, uint32_t, const void*) {}
void TNetXi::ApresChangement(int32_t, uint32_t) {}
void TNetXi::EnregistrerModification(int32_t, uint32_t) {}
void TNetXi::LireEnregistrementSpecifique(IFormatter*, void*) {}
void TNetXi::EcrireEnregistrementSpecifique(IFormatter*, const void*) {}

QString TNetXi::MessageArticleInexistant() {
    return QStringLiteral("Article inexistant %1 (%2)").arg(Nom(), ClassName());
}

QString TNetXi::NomClasseContenu() { return FXi ? FXi->ToString() : QString(); }

// --- Writing

void TNetXi::Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    FNombreEnregistrements = GetEnvoiPartiel() ? int32_t(FEnvoiPartiel.size()) : int32_t(NombreArticles());
    TCustomNetTable::Serialiser(AFormatter, AFormat);
}

void TNetXi::EcrireEnTeteDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    uint32_t entete[2] = {FXi ? FXi->DernierIdent() : 0, uint32_t(FNombreEnregistrements)};
    bool ok = false;
    try {
        ok = AFormatter->EcrireTampon(entete, 8) == 8;
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok)
        throw EExceptionEcritureFichier(IPtr<IResultat>(
            Creer<TErreur>(QStringLiteral("%1 : Erreur écriture entête").arg(Nom()))->InterfaceResultat()));
}

void TNetXi::EcrireContenuDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    if (!FXi)
        return;
    const QString titre = QStringLiteral("Erreur écriture données de la table %1").arg(Nom());
    if (GetEnvoiPartiel()) {
        // Only identifiers of live articles count: the header said how many.
        for (uint32_t ident : FEnvoiPartiel) {
            const uint32_t numero = FXi->NumeroDIdent(ident);
            if (numero == 0)
                continue;
            IPtr<IErreur> e;
            EcrireArticle(AFormatter, numero, e);
            AjouterSousErreur(e, AErreur, titre);
        }
        return;
    }
    int32_t ecrits = 0;
    for (uint32_t numero : FXi->NumerosParIdent()) {
        IPtr<IErreur> e;
        EcrireArticle(AFormatter, numero, e);
        AjouterSousErreur(e, AErreur, titre);
        ++ecrits;
    }
    if (ecrits != FNombreEnregistrements)
        throw EExceptionEcritureFichier();
}

void TNetXi::EcrireArticle(IFormatter* AFormatter, uint32_t ANumero, IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    const void* contenu = FXi->ContenuParNumero(ANumero);
    if (!contenu) {
        AErreur = Erreur(QStringLiteral("Demande écriture article inexistant"));
        return;
    }
    bool echec = false;
    try {
        IPtr<IErreur> e;
        ConvertirEnregistrementAEcrire(contenu, e, nullptr, false);
        if (e) {
            AErreur = e;
            echec = true;
        }
    } catch (const EExceptionSerialisationArticle& e) {
        AErreur = Erreur(e.Resultat() ? e.Resultat()->Message() : e.Message());
        echec = true;
    } catch (const Exception& e) {
        AErreur = Erreur(QStringLiteral("Exception = ") + e.Message());
        echec = true;
    }
    const uint32_t canary = echec ? CanaryArticleNonEcrit : CanaryArticle;
    if (AFormatter->EcrireCardinal(canary) < 0)
        throw EExceptionEcritureFichier();
    if (!echec)
        EcrireEnregistrement(AFormatter);
}

void TNetXi::EcrireEnregistrement(IFormatter* AFormatter) {
    try {
        IFormatter* cible = AFormatter;
        if (Options().Chiffrement) {
            FormatterChiffrement()->SetEncodage(AFormatter->GetEncodage());
            cible = FormatterChiffrement();
        }
        if (Options().LectureEcritureSpecifique)
            EcrireEnregistrementSpecifique(cible, ValeurTravail());
        else
            Serialisateur()->ConteneurVersFormateur(EnregistrementTravail(), cible, false);
        if (Options().Chiffrement) {
            const QByteArray clair = FluxChiffrement()->Octets();
            Chiffreur()->SetVecteurInitialisation(ParametresChiffrementNetTable().VecteurInitialisation);
            const QByteArray chiffre = Chiffreur()->Chiffrer(clair);
            AFormatter->EcrireInteger(int32_t(chiffre.size()));
            AFormatter->EcrireTampon(chiffre.constData(), int32_t(chiffre.size()));
        }
    } catch (const std::exception&) {
        if (FluxChiffrement())
            FluxChiffrement()->Vider();
        throw EExceptionEcritureFichier();
    }
    if (FluxChiffrement())
        FluxChiffrement()->Vider();
}

// --- Reading

void TNetXi::LireEnTeteDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    uint32_t entete[2] = {0, 0};
    bool ok = false;
    try {
        ok = AFormatter->LireTampon(entete, 8) == 8;
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok)
        throw EExceptionLectureStream(IPtr<IResultat>(
            Creer<TErreur>(QStringLiteral("%1 : Erreur lecture entête").arg(Nom()))->InterfaceResultat()));
    if (FXi)
        FXi->DefinirDernierIdent(entete[0]);
    FNombreEnregistrements = int32_t(entete[1]);
    // Every entry takes at least its check word: a count the bytes left cannot hold is a damaged payload.
    const int64_t minimum = Options().ControleArticles ? 4 : 1;
    if (FNombreEnregistrements < 0 ||
        (FNombreEnregistrements > 0 && int64_t(FNombreEnregistrements) * minimum > AFormatter->Flux()->Restant()))
        throw EExceptionLectureStream(IPtr<IResultat>(
            Creer<TErreur>(QStringLiteral("%1 : Erreur lecture entête").arg(Nom()))->InterfaceResultat()));
}

void TNetXi::LireContenuDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    if (!AFormatter)
        return;
    const QString titre = QStringLiteral("LireDonnee %1 : Erreur chargement").arg(Nom());
    for (int32_t i = 0; i < FNombreEnregistrements; ++i) {
        IPtr<IErreur> e;
        LireArticle(AFormatter, e);
        AjouterSousErreur(e, AErreur, titre);
    }
}

void TNetXi::LireArticle(IFormatter* AFormatter, IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    const QString titreConversion = QStringLiteral("LireArticle %1 : Erreur de convertion").arg(Nom());
    if (Options().ControleArticles) {
        uint32_t canary = 0;
        bool lu = false;
        try {
            lu = AFormatter->LireCardinal(canary) == 4;
        } catch (const std::exception&) {
            lu = false;
        }
        if (canary == CanaryArticleNonEcrit && lu) {
            AErreur = Erreur(QStringLiteral("%1 - Article non écrit").arg(Nom()));
            return;
        }
        if (!lu || canary != CanaryArticle)
            throw EExceptionLectureFichier(IPtr<IResultat>(
                Creer<TErreur>(QStringLiteral("%1 - Canary article non vérifié (décalage ?)").arg(Nom()))
                    ->InterfaceResultat()));
    }
    LireEnregistrement(AFormatter);
    if (!FXi)
        return;
    TEnregistrementTemporaire temporaire(FXi);
    void* contenu = temporaire.Contenu();
    try {
        IPtr<IErreur> e;
        ConvertirEnregistrementLu(contenu, e, false);
        AjouterSousErreur(e, AErreur, titreConversion);
    } catch (const EExceptionDeserialisationArticle& e) {
        AjouterSousErreur(Erreur(e.Resultat() ? e.Resultat()->Message() : e.Message()), AErreur, titreConversion);
    }
    const uint32_t ident = FXi->AIdent() ? FXi->IdentDeContenu(contenu) : 1;
    if (ident == 0) {
        AjouterSousErreur(Erreur(QStringLiteral("LireArticle %1 : Ident = 0").arg(Nom())), AErreur, titreConversion);
        return;
    }
    if (FXi->AIdent() && FXi->DernierIdent() < ident)
        FXi->DefinirDernierIdent(ident);
    if (FXi->AjouterArticle(contenu) == 0) {
        const QString texte = QStringLiteral("LireArticle %1 : Erreur de création - %2")
                                  .arg(Nom(), FXi->HookRefus() ? QStringLiteral("index") : QString());
        AjouterSousErreur(Erreur(texte), AErreur, texte);
    }
}

void TNetXi::LireEnregistrement(IFormatter* AFormatter) {
    try {
        IFormatter* source = AFormatter;
        if (Options().Chiffrement) {
            int32_t longueur = 0;
            AFormatter->LireInteger(longueur);
            if (longueur < 0 || longueur > AFormatter->Flux()->Restant())
                throw EReadError(TexteErreurLecture());
            QByteArray chiffre(longueur, Qt::Uninitialized);
            AFormatter->LireTampon(chiffre.data(), longueur);
            Chiffreur()->SetVecteurInitialisation(ParametresChiffrementNetTable().VecteurInitialisation);
            const QByteArray clair = Chiffreur()->Dechiffrer(chiffre);
            FluxChiffrement()->Vider();
            FluxChiffrement()->Write(clair.constData(), clair.size());
            FluxChiffrement()->SetPosition(0);
            FormatterChiffrement()->SetEncodage(AFormatter->GetEncodage());
            source = FormatterChiffrement();
        }
        if (Options().LectureEcritureSpecifique) {
            Serialisateur()->ReinitialiserMemoire(ValeurTravail(), false);
            LireEnregistrementSpecifique(source, ValeurTravail());
        } else {
            Serialisateur()->FormateurVersConteneur(EnregistrementTravail(), source, false);
        }
    } catch (const std::exception&) {
        if (FluxChiffrement())
            FluxChiffrement()->Vider();
        throw EExceptionLectureFichier();
    }
    if (FluxChiffrement())
        FluxChiffrement()->Vider();
}

void TNetXi::ApresLecture(IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    if (FXi && FBaseXi)
        FBaseXi->CreerArticlesInitiaux(FXi->ClasseTable(), NetBase() && NetBase()->EstLectureFluxComplet());
}

// --- Persistence link

void TNetXi::Debuter() {
    if (NetBase() && NetBase()->SessionDeTravail())
        NetBase()->SessionDeTravail()->Debuter();
}

uint32_t TNetXi::CreerArticle(void* AContenu) {
    if (FXi->AIdent())
        FXi->DefinirIdentContenu(AContenu, FXi->DernierIdent() + 1);
    AvantChangement(0, 0, AContenu);
    const uint32_t numero = FXi->AjouterArticle(AContenu);
    if (numero == 0) {
        auto* r = Creer<TResultatBaseCreationImpossible>();
        IPtr<IResultat> garde(r->InterfaceResultat());
        r->SetTables(IPtr<IPersistanceXi>(static_cast<IPersistanceXi*>(this)), FXi);
        LeverErreur(garde);
    }
    if (FXi->AIdent())
        FXi->DefinirDernierIdent(FXi->IdentDeContenu(AContenu));
    EnregistrerModification(0, numero);
    Debuter();
    ApresChangement(0, numero);
    FXi->CopierContenu(AContenu, FXi->ContenuParNumero(numero));
    return numero;
}

void TNetXi::ModifierArticle(uint32_t ANumero, const void* AContenu) {
    AvantChangement(1, ANumero, AContenu);
    if (!FXi->ModifierArticle(ANumero, AContenu)) {
        auto* r = Creer<TResultatBaseModificationImpossible>();
        IPtr<IResultat> garde(r->InterfaceResultat());
        r->SetTables(IPtr<IPersistanceXi>(static_cast<IPersistanceXi*>(this)), FXi);
        LeverErreur(garde);
    }
    EnregistrerModification(1, ANumero);
    Debuter();
    ApresChangement(1, ANumero);
}

void TNetXi::SupprimerArticle(uint32_t ANumero) {
    {
        TEnregistrementTemporaire copie(FXi);
        FXi->LireArticle(ANumero, copie.Contenu());
        AvantChangement(2, ANumero, copie.Contenu());
    }
    EnregistrerModification(2, ANumero);
    if (!FXi->SupprimerArticle(ANumero)) {
        auto* r = Creer<TResultatBaseSuppressionImpossible>();
        IPtr<IResultat> garde(r->InterfaceResultat());
        r->SetTables(IPtr<IPersistanceXi>(static_cast<IPersistanceXi*>(this)), FXi);
        LeverErreur(garde);
    }
    Debuter();
    ApresChangement(2, ANumero);
}

// --- TNetXiIdentique

IPtr<ISerialisateurParametre> TNetXiIdentique::CreerSerialisateurEnregistrement(uint32_t AOptions) {
    return CreerSerialisateurDepuisType(Xi()->Description().TypeInfo, Xi()->Description().TailleContenu, AOptions);
}

void TNetXiIdentique::ConvertirDepuisStockage(const void* AStocke, void* AEnregistrement, IPtr<IErreur>& AErreur,
                                              bool) {
    AErreur = nullptr;
    Xi()->CopierContenu(AEnregistrement, AStocke);
}

void TNetXiIdentique::ConvertirVersStockage(const void* AEnregistrement, void* AStocke, IPtr<IErreur>& AErreur, void*,
                                            bool) {
    AErreur = nullptr;
    Xi()->CopierContenu(AStocke, AEnregistrement);
}

} // namespace vsm

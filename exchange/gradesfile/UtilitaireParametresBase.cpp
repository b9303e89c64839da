#include "exchange/gradesfile/UtilitaireParametresBase.h"

#include "core/containers/Stockage.h"
#include "model/base/BaseXiAmb.h"
#include "model/settings/ParametresPropriete.h"
#include "platform/rtl/Exceptions.h"
#include "platform/xml/DocumentXml.h"
#include "store/net/ListeNetBases.h"
#include "store/net/NetBase.h"
#include "store/net/NetFormatter.h"

#include <QtCore/QFileInfo>

#include <algorithm>

namespace vsm {

TUtilitaireParametresBase::TUtilitaireParametresBase(const QString& ANomFichier, IInstanciateurBase* AInstanciateurBase)
    : FNomFichier(ANomFichier) {
    SauverBaseCourante();
    try {
        IPtr<IListeNetBases> liste = GetListeNetBases();
        if (!liste)
            throw Exception(QStringLiteral("Aucune liste de bases ouvertes"));
        // Number 0 is the user's own base: the first free number above it,
        // never one that is taken (the list refuses those).
        FRangBase = std::max(liste->PremierNumeroLibre(), 1);
        while (liste->EstOccupe(FRangBase))
            ++FRangBase;
        DefinirBaseCourante(uint32_t(FRangBase));
        FNetBase = liste->CreerBase(FRangBase, AInstanciateurBase);
    } catch (...) {
        RestaurerBaseCourante();
        throw;
    }
}

TUtilitaireParametresBase::~TUtilitaireParametresBase() {
    try {
        if (FNetBase) {
            FNetBase->FermerBase();
            if (IPtr<IListeNetBases> liste = GetListeNetBases())
                liste->SupprimerBase(FRangBase);
        }
    } catch (const std::exception&) {
        // The borrowed number is given back whatever the close did.
    }
    RestaurerBaseCourante();
}

bool TUtilitaireParametresBase::LireParametres() {
    if (!FNetBase || !QFileInfo(FNomFichier).isFile())
        return false;
    try {
        const TClasseNetFormatter* classe = nullptr;
        uint8_t genre = 0;
        TypeVersion version;
        const int32_t code = FNetBase->IdentifierFichier(FNomFichier, classe, genre, version);
        if ((code != 0 && code != 1) || !classe)
            return false;
        FNetBase->SetNomFichier(FNomFichier, false);
        FNetBase->SetGenreProduit(genre);
        FNetBase->SetVersion(version, true);
        IFichierNetBase* fichier = FNetBase->Fichier();
        if (!fichier)
            return false;
        IPtr<IErreur> erreur;
        fichier->Ouvrir(GOF_LectureSeule, false, erreur);
        if (erreur)
            return false;
        bool lu = false;
        try {
            TNetFormatter* f = classe->CreerSurFichier(classe, fichier);
            IPtr<IInterface> garde(f->Interface());
            f->SetContexte(FNetBase->Contexte());
            f->Flux()->SetPosition(0);
            IPtr<INetFormatter> net = Supports<INetFormatter>(f->Interface());
            if (net) {
                net->LireEntete(erreur);
                lu = !erreur;
            }
        } catch (...) {
            fichier->Fermer();
            throw;
        }
        fichier->Fermer();
        return lu;
    } catch (const std::exception&) {
        return false;
    }
}

QString TUtilitaireParametresBase::GetCarteIdentite() {
    if (!QFileInfo(FNomFichier).isFile() || !LireParametres())
        return QString();
    return GetStrCarteIdentite();
}

bool TUtilitaireParametresBase::VerifierNomBaseOriginal(const QString&, const QString&) { return true; }

// ---------------------------------------------------------------------------

TBaseXiAmb* TUtilitaireParametresBaseAmb::BaseXiAmb() {
    return NetBase() ? dynamic_cast<TBaseXiAmb*>(NetBase()->BaseXi()) : nullptr;
}

QString TUtilitaireParametresBaseAmb::GetStrCarteIdentite() {
    // The properties block does not keep the identity-card text yet.
    return QString();
}

bool TUtilitaireParametresBaseAmb::VerifierNomBaseOriginal(const QString& AStrCarteIdentite, const QString& ANomBase) {
    if (AStrCarteIdentite.isEmpty() || ANomBase.isEmpty())
        return true;
    const QString original = NomBaseOriginalDeCarte(AStrCarteIdentite);
    return original.isEmpty() || original.compare(ANomBase, Qt::CaseInsensitive) == 0;
}

uint32_t TUtilitaireParametresBaseAmb::IdentifiantBase() {
    TBaseXiAmb* base = BaseXiAmb();
    return base ? base->ParametresPropriete().Identificateur() : 0;
}

QString NomBaseOriginalDeCarte(const QString& AStrCarteIdentite) {
    xml::TDocument document;
    if (!document.ChargerTexte(AStrCarteIdentite))
        return QString();
    const xml::TNoeud racine = document.ElementRacine();
    // Only the current card and the timetable card carry the name.
    if (racine.EstNul() ||
        (racine.Nom() != QLatin1String("CARTEIDENTITE") && racine.Nom() != QLatin1String("CARTEIDENTITETEV")))
        return QString();
    for (const xml::TNoeud& enfant : racine.Enfants())
        if (enfant.Nom() == QLatin1String("NOMBASEORIGINAL"))
            return enfant.Texte();
    return QString();
}

uint32_t LireIdentifiantBase(const QString& AFichier, IInstanciateurBase* AInstanciateur) {
    try {
        TUtilitaireParametresBaseAmb lecteur(AFichier, AInstanciateur);
        return lecteur.LireParametres() ? lecteur.IdentifiantBase() : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace vsm

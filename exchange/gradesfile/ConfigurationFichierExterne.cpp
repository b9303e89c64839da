#include "exchange/gradesfile/ConfigurationFichierExterne.h"

#include "core/objects/DictionnaireExtensions.h"
#include "core/system/Fichiers.h"
#include "model/base/BaseXiAmb.h"
#include "model/settings/ParametresPropriete.h"
#include "platform/win/DossiersSpeciaux.h"

namespace vsm {

namespace {

QString& RepertoirePose() {
    static QString repertoire;
    return repertoire;
}

struct TDescriptionGenre {
    uint32_t Genre;
    // Null: the kind's root is always the program folder.
    const char* Cle;
    const char16_t* SousRepertoire;
    bool AvecIdentifiant;
};

// In increasing order of kind.
const TDescriptionGenre DescriptionsGenres[] = {
    {GFE_DocumentJoint, "DOCUMENTJOINT", u"DocJoint", true},
    {GFE_LettresTypes, nullptr, u"Courrier", false},
    {GFE_CourriersArchives, "COURRIERARCHIVES", u"Courriers envoyés", true},
    {GFE_InternetCategorie, "INTERNETCATEGORIE", u"InternetCategorie", true},
    {GFE_DocJointEtablissement, "DOCJOINTETABLISSEMENT", u"DocJointEtablissement", true},
    {GFE_RapportsImport, nullptr, u"Rapports import", true},
    {GFE_Photos, "PHOTO", u"PHOTO", true},
    {GFE_Originaux, nullptr, u"Originaux", false},
    {GFE_Questionnaires, "QUESTIONNAIRE", u"QUIZ", true},
};

const TDescriptionGenre* DescriptionGenre(uint32_t AGenre) {
    for (const TDescriptionGenre& d : DescriptionsGenres)
        if (d.Genre == AGenre)
            return &d;
    return nullptr;
}

} // namespace

QString RepertoireProgrammeFichiersExternes() {
    QString r = RepertoirePose();
    if (r.isEmpty())
        r = win::DossierDonnees() + QStringLiteral("/Orvandel/");
    if (!r.endsWith(QLatin1Char('/')))
        r += QLatin1Char('/');
    return r;
}

void PoserRepertoireProgrammeFichiersExternes(const QString& ARepertoire) { RepertoirePose() = ARepertoire; }

QString TConfigurationFichierExterne::RepertoireRacine(uint32_t AGenre) {
    const TDescriptionGenre* d = DescriptionGenre(AGenre);
    if (!d)
        return QString();
    if (d->Cle) {
        if (IPtr<IConfigurationRepertoiresFichiersExternes> c = Extension<IConfigurationRepertoiresFichiersExternes>()) {
            const QString r = c->RepertoireDeCle(QString::fromLatin1(d->Cle));
            if (!r.isEmpty())
                return r;
        }
    }
    return RepertoireProgrammeFichiersExternes();
}

QString TConfigurationFichierExterne::SousRepertoire(uint32_t AGenre, uint32_t AIdentifiant) {
    const TDescriptionGenre* d = DescriptionGenre(AGenre);
    if (!d)
        return QString();
    const QString nom = QString::fromUtf16(d->SousRepertoire);
    if (!d->AvecIdentifiant || AIdentifiant == 0)
        return nom;
    return TPath::Make(nom, QString::number(AIdentifiant));
}

const std::vector<uint32_t>& TConfigurationFichierExterne::GenresAvecRepertoire() {
    static const std::vector<uint32_t> genres = [] {
        std::vector<uint32_t> g;
        for (const TDescriptionGenre& d : DescriptionsGenres)
            g.push_back(d.Genre);
        return g;
    }();
    return genres;
}

void TConfigurationFichierExterne::ConstruireGenres() {
    LireRepertoireProgramme();
    const uint32_t identifiant = IdentifiantBase();
    for (uint32_t genre : GenresAvecRepertoire()) {
        auto infos = std::make_shared<TInfosGenreFichierExterne>(genre, RepertoireRacine(genre),
                                                                 SousRepertoire(genre, identifiant), 0);
        AvantAjoutGenre(*infos);
        AjouterGenre(std::move(infos));
    }
}

void TConfigurationFichierExterne::AvantAjoutGenre(TInfosGenreFichierExterne&) {}

QString TConfigurationFichierExterne::RepertoireProgramme() { return RepertoireProgrammeFichiersExternes(); }

void TConfigurationFichierExterne::LireRepertoireProgramme() {}

uint32_t TConfigurationFichierExterne::IdentifiantBase() { return 0; }

void TConfigurationFichierExterne::AjouterGenre(std::shared_ptr<TInfosGenreFichierExterne> AInfos) {
    const uint32_t genre = AInfos->FGenre;
    FGenres[genre] = std::move(AInfos);
}

const TInfosGenreFichierExterne* TConfigurationFichierExterne::InfosGenre(uint32_t AGenre) {
    auto it = FGenres.find(AGenre);
    return it == FGenres.end() ? nullptr : it->second.get();
}

void TConfigurationFichierExterne::Initialiser(const QString&) { ConstruireGenres(); }

// ---------------------------------------------------------------------------

TConfigurationFichierExterneAMB::TConfigurationFichierExterneAMB(TBaseXiAmb* ABase)
    : TConfigurationFichierExterne(ABase) {}

void TConfigurationFichierExterneAMB::ConstruireGenres() { TConfigurationFichierExterne::ConstruireGenres(); }

void TConfigurationFichierExterneAMB::LireRepertoireProgramme() {
    FRepertoireProgramme = RepertoireProgrammeFichiersExternes();
}

uint32_t TConfigurationFichierExterneAMB::IdentifiantBase() {
    TBaseXiAmb* base = static_cast<TBaseXiAmb*>(Base());
    return base ? base->ParametresPropriete().Identificateur() : 0;
}

IPtr<IInterface> TInstanciateurConfigurationFichierExterneAMB::Instancier() {
    IPtr<TConfigurationFichierExterneAMB> c(Creer<TConfigurationFichierExterneAMB>(FBase));
    c->ConstruireGenres();
    return IPtr<IInterface>(static_cast<IConfigurationFichierExterne*>(c.get()));
}

} // namespace vsm

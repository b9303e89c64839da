#include "model/tables/TableCP_FichierExterne.h"

#include "core/crypto/Hachage.h"
#include "core/meta/Flux.h"
#include "core/system/Fichiers.h"
#include "platform/rtl/ComparaisonLocale.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace vsm {

void TXiFichierExterne::SetInstanciateurConfiguration(IPtr<IInstanciateurConfigurationFichierExterne> AInstanciateur) {
    FInstanciateurConfiguration = std::move(AInstanciateur);
    FConfiguration = nullptr;
}

IConfigurationFichierExterne* TXiFichierExterne::Configuration() {
    if (!FConfiguration && FInstanciateurConfiguration)
        FConfiguration = Supports<IConfigurationFichierExterne>(FInstanciateurConfiguration->Instancier().get());
    return FConfiguration.get();
}

void TXiFichierExterne::InitialiserConfiguration(const QString& ACheminBase) {
    FConfiguration = nullptr;
    if (IConfigurationFichierExterne* c = Configuration())
        c->Initialiser(ACheminBase);
}

const TTableGenresFichierExterne& TXiFichierExterne::Genres() {
    static const TTableGenresFichierExterne aucun;
    IConfigurationFichierExterne* c = Configuration();
    return c ? c->Genres() : aucun;
}

void TXiFichierExterne::GetRepertoireTravail(QString& ARepertoire) {
    IConfigurationFichierExterne* c = Configuration();
    ARepertoire = c ? c->RepertoireTravail() : QString();
}

const TInfosGenreFichierExterne* TXiFichierExterne::InfosGenre(uint32_t AGenre) {
    IConfigurationFichierExterne* c = Configuration();
    return c ? c->InfosGenre(AGenre) : nullptr;
}

QString TXiFichierExterne::GetRepertoireRacine(uint32_t AGenre) {
    const TInfosGenreFichierExterne* g = InfosGenre(AGenre);
    return g ? g->GetRepertoireRacine() : QString();
}

QString TXiFichierExterne::GetSousRepertoireGenre(uint32_t AGenre) {
    const TInfosGenreFichierExterne* g = InfosGenre(AGenre);
    return g ? g->FSousRepertoireGenre : QString();
}

QString TXiFichierExterne::GetRepertoireRacinePrincipal(uint32_t AGenre) {
    const TInfosGenreFichierExterne* g = InfosGenre(AGenre);
    return g ? g->FRepertoireRacinePrincipal : QString();
}

bool TXiFichierExterne::Existe(uint32_t AGenre, const QString& ACheminRelatif) {
    TypeFichierExterne cle;
    cle.Genre = AGenre;
    cle.CheminRelatif = ACheminRelatif;
    return FIndexGenreChemin->ChercherPremier(cle) != 0;
}

TCardinalDynArray TXiFichierExterne::NumerosDuGenre(uint32_t AGenre) {
    TypeFichierExterne cle;
    cle.Genre = AGenre;
    return FIndexGenreChemin->ChercherNumeros(cle, 1);
}

QString TXiFichierExterne::GetNomFichier(uint32_t ANumero) const {
    const TypeFichierExterne* a = Contenu(ANumero);
    if (!a)
        return QString();
    const qsizetype p =
        std::max({a->CheminRelatif.lastIndexOf(QLatin1Char('\\')), a->CheminRelatif.lastIndexOf(QLatin1Char('/')),
                  a->CheminRelatif.lastIndexOf(QLatin1Char(':'))});
    return a->CheminRelatif.mid(p + 1);
}

QString TXiFichierExterne::GetCheminComplet(uint32_t ANumero) {
    const TypeFichierExterne* a = Contenu(ANumero);
    if (!a)
        return QString();
    const QString relatif = TPath::RelatifConfine(a->CheminRelatif);
    if (relatif.isEmpty())
        return QString();
    return TPath::Make(GetRepertoireRacine(a->Genre), relatif, true);
}

QString TXiFichierExterne::GetChemin(uint32_t ANumero, bool AAvecSousRepertoire) {
    const TypeFichierExterne* a = Contenu(ANumero);
    if (!a)
        return QString();
    if (!AAvecSousRepertoire)
        return a->CheminRelatif;
    return TPath::Make(GetSousRepertoireGenre(a->Genre), a->CheminRelatif, false);
}

QString TXiFichierExterne::CheminRelatifDe(const QString& ACheminComplet, const QString& ARepertoire) {
    qsizetype n = ARepertoire.size();
    if (!ARepertoire.endsWith(QLatin1Char('/')) && !ARepertoire.endsWith(QLatin1Char('\\')))
        ++n;
    return ACheminComplet.mid(n);
}

void TXiFichierExterne::ComparerAuContenu(const TypeFichierExterne& AArticle, TFluxMemoire& AFlux) {
    bool identique = AFlux.Size() == AArticle.Taille;
    if (identique) {
        const QString empreinte = EmpreinteEnHexa(EmpreinteMD5(AFlux.Memoire(), qsizetype(AFlux.Size()))).toUpper();
        identique = AnsiCompareText(empreinte, AArticle.Checksum) == 0;
    }
    if (!identique)
        LeverResultatFichierExterne(4, QString());
}

std::unique_ptr<TFluxMemoire> TXiFichierExterne::ChargerFichier(uint32_t ANumero) {
    try {
        TypeFichierExterne article;
        if (!LireArticleSiExiste(ANumero, article))
            LeverResultatFichierExterne(6, QString());
        const QString chemin = GetCheminComplet(ANumero);
        QFile fichier(chemin);
        if (chemin.isEmpty() || !fichier.open(QIODevice::ReadOnly))
            LeverResultatFichierExterne(!chemin.isEmpty() && QFileInfo::exists(chemin) ? 3 : 2, QString());
        auto flux = std::make_unique<TFluxMemoire>(fichier.readAll());
        if (fichier.error() != QFileDevice::NoError)
            LeverResultatFichierExterne(5, QString());
        flux->SetPosition(0);
        ComparerAuContenu(article, *flux);
        return flux;
    } catch (const EResultat& e) {
        if (Supports<IResultatFichierExterne>(e.Resultat().get()))
            throw;
        LeverResultatFichierExterne(1, QString());
    } catch (const std::exception&) {
        LeverResultatFichierExterne(1, QString());
    }
}

bool TXiFichierExterne::VerifierFichier(uint32_t ANumero, bool& AValide) {
    const QString chemin = GetCheminComplet(ANumero);
    AValide = !chemin.isEmpty() && QFileInfo(chemin).isFile();
    if (!AValide)
        return true;
    try {
        TypeFichierExterne article;
        LireArticle(ANumero, article);
        QFile fichier(chemin);
        if (!fichier.open(QIODevice::ReadOnly))
            return false;
        TFluxMemoire flux(fichier.readAll());
        if (fichier.error() != QFileDevice::NoError)
            return false;
        ComparerAuContenu(article, flux);
    } catch (const EResultat&) {
        AValide = false;
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

} // namespace vsm

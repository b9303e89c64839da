#include "store/verification/IdentiteSerialiserDeserialiser.h"

#include "core/application/CmdLine.h"
#include "core/invocation/SerialisateurParametre.h"
#include "core/meta/BinaryFormatter.h"
#include "core/meta/EncodageChaines.h"
#include "core/meta/Formatter.h"
#include "core/objects/I_MessageSimple.h"
#include "core/system/FichierSur.h"
#include "platform/rtl/Encodages.h"
#include "platform/rtl/Format.h"
#include "platform/win/DossiersSpeciaux.h"
#include "store/net/NetBase.h"
#include "store/net/NetXi.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStringList>

#include <map>

namespace vsm {

namespace {

// The article count of each table at the last check, by stored name.
std::map<QString, uint32_t>& MemoireTablesVides() {
    static std::map<QString, uint32_t> memoire;
    return memoire;
}

const QString Etoiles = QString(57, QLatin1Char('*'));

// The tagged wire formatter with UTF-8 strings over a memory stream.
class TFormatterMemoire {
public:
    TFormatterMemoire() {
        TBinaryFormatter* f = Creer<TBinaryFormatter>(EncodageUTF8(), true, &FFlux, false);
        FGarde = IPtr<IInterface>(f->Interface());
        FFormatter = Supports<IFormatter>(FGarde);
    }
    TFormatterMemoire(const TFormatterMemoire&) = delete;
    TFormatterMemoire& operator=(const TFormatterMemoire&) = delete;
    IFormatter* Formatter() const { return FFormatter.get(); }
    TFluxMemoire& Flux() { return FFlux; }

private:
    TFluxMemoire FFlux;
    IPtr<IInterface> FGarde;
    IPtr<IFormatter> FFormatter;
};

void LeverSiErreur(const IPtr<IErreur>& AErreur) {
    if (AErreur)
        AErreur->Lever();
}

// The two stored records hold the same values: their bytes as the record
// serializer writes them are equal (the memory of a record with texts holds
// pointers, which say nothing of the values).
bool MemeEnregistrement(TNetXi* ATable, const TTamponEnregistrement& A, const TTamponEnregistrement& B) {
    TFormatterMemoire fa, fb;
    ATable->Serialisateur()->ConteneurVersFormateur(A.Conteneur(), fa.Formatter(), false);
    ATable->Serialisateur()->ConteneurVersFormateur(B.Conteneur(), fb.Formatter(), false);
    return fa.Flux().Octets() == fb.Flux().Octets();
}

void VerifierArticle(TNetXi* ATable, uint32_t ANumero, QStringList& ALignes) {
    TTamponEnregistrement s1 = ATable->AllouerTampon();
    TTamponEnregistrement s2 = ATable->AllouerTampon();
    TTamponEnregistrement s3 = ATable->AllouerTampon();

    // Stored layout, back to an article, and stored layout again.
    ATable->ConvertirArticleVersStocke(ANumero, s1.Valeur());
    TContenuTemporaire article(ATable->Xi());
    IPtr<IErreur> erreur;
    ATable->ConvertirDepuisStockage(s1.Valeur(), article.Contenu(), erreur, false);
    LeverSiErreur(erreur);
    ATable->ConvertirVersStockage(article.Contenu(), s3.Valeur(), erreur, nullptr, false);
    LeverSiErreur(erreur);
    if (!MemeEnregistrement(ATable, s1, s3))
        ALignes << Format(QStringLiteral("Erreur comparaison NetArticle dans la table %s - NumeroArticle = %d"),
                          {ATable->Nom(), ANumero});

    // Written, read back and written again through the table's own writer and reader.
    TFormatterMemoire premier, second;
    ATable->EcrireEnregistrement(premier.Formatter(), s1.Conteneur());
    premier.Flux().SetPosition(0);
    ATable->LireEnregistrement(premier.Formatter(), s2.Conteneur());
    ATable->EcrireEnregistrement(second.Formatter(), s2.Conteneur());
    if (premier.Flux().Octets() != second.Flux().Octets())
        ALignes << Format(QStringLiteral("Erreur comparaison persistance dans la table %s - NumeroArticle = %d"),
                          {ATable->Nom(), ANumero});
}

void Enregistrer(const QString& AChemin, const QStringList& ALignes) {
    const QString dossier = QFileInfo(AChemin).absolutePath();
    QDir().mkpath(dossier);
    QString texte;
    for (const QString& ligne : ALignes)
        texte += ligne + QStringLiteral("\r\n");
    TEncoding* utf8 = TEncoding::UTF8();
    QString erreur;
    if (!TFichierSur::Ecrire(AChemin, utf8->GetPreamble() + utf8->GetBytes(texte), &erreur))
        throw EWriteError(erreur);
}

} // namespace

QString TIdentiteSerialiserDeserialiser::CheminRapportParDefaut() {
    QString nom = QFileInfo(TCmdLine::ParamStr(0)).completeBaseName();
    if (nom.isEmpty())
        nom = QStringLiteral("Vesmarin");
    return win::DossierDonnees() + QStringLiteral("/Orvandel/") + nom +
           QStringLiteral(".verificateurDeserialiserSerialiser.txt");
}

QString TIdentiteSerialiserDeserialiser::Verifier(TNetBase* ANetBase, const QString& ACheminRapport) {
    std::map<QString, uint32_t>& memoire = MemoireTablesVides();
    if (!memoire.empty() &&
        I_MessageSimple::PoserQuestion(QStringLiteral("Voulez-vous réinitialiser la mémorisation des tables vides ?"),
                                       QString()) == I_MessageSimple::cOui)
        memoire.clear();

    QStringList lignes;
    for (int32_t i = 0; i < ANetBase->NombreNetTables(); ++i) {
        TNetXi* table = ANetBase->GetNetTableParNum(i);
        const QString nom = table->Nom();
        const uint32_t nombre = table->NombreArticles();
        if (nombre == 0) {
            memoire.try_emplace(nom, 0);
            continue;
        }
        memoire[nom] = nombre;
        // A failure ends the check of its table; the others are still checked.
        try {
            for (const uint32_t numero : table->Xi()->Numeros())
                VerifierArticle(table, numero, lignes);
        } catch (const EAbort&) {
            throw;
        } catch (const Exception& e) {
            lignes << Format(QStringLiteral("Exception dans la table %s = %s"), {nom, e.Message()});
        } catch (const std::exception& e) {
            lignes << Format(QStringLiteral("Exception dans la table %s = %s"), {nom, QString::fromUtf8(e.what())});
        }
    }

    lignes << Etoiles;
    if (!memoire.empty()) {
        int32_t vides = 0;
        for (const auto& [nom, nombre] : memoire) {
            if (nombre == 0) {
                lignes << Format(QStringLiteral("Aucun article dans la table %s"), {nom});
                ++vides;
            }
        }
        lignes << Etoiles << Format(QStringLiteral("%d tables vides"), {vides});
    }

    const QString chemin = ACheminRapport.isEmpty() ? CheminRapportParDefaut() : ACheminRapport;
    Enregistrer(chemin, lignes);
    return chemin;
}

} // namespace vsm

#include "model/stored/NetTableAmb_Entete.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/stored/InstanciateurNet.h"
#include "model/tables/TableAmb_Entete.h"
#include "store/net/NetBase.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QtGui/QImageWriter>

namespace vsm {

namespace {

constexpr int QualiteJPEG = 90;
// The largest logo decoded, in pixels.
constexpr int64_t PixelsMax = 64LL * 1024 * 1024;

TXiEnteteCP* Entetes(TBaseXi* ABase) {
    return ABase ? static_cast<TXiEnteteCP*>(TableNetDansBase<TXiEnteteCP>(ABase)) : nullptr;
}

} // namespace

// A user letterhead already named "Principal" would make the creation fail
// and leave the base without its principal letterhead, which every managed
// establishment needs: it becomes the principal one instead.
void TGestionnaireArticlesInitiauxEntete::DeclarerArticlesParDefaut(bool ASansCreation) {
    TXiEnteteCP* entetes = Entetes(BaseXiAmb());
    if (!entetes)
        return;
    const QString libelle = ChargerChaineRessource(NetTableAmb_Entete_RS_Principal);
    uint32_t numero = 0;
    try {
        TypeEnteteCP cle;
        cle.OrigineCreation = OCE_Pre_Principal;
        numero = entetes->IndexOrigineCreation()->ChercherPremier(cle);
        if (numero == 0) {
            numero = entetes->GetNumeroParLibelle(libelle);
            if (numero != 0 && !ASansCreation) {
                TypeEnteteCP e;
                entetes->LireArticle(numero, e);
                e.OrigineCreation = OCE_Pre_Principal;
                entetes->Modifier(numero, e);
            } else if (numero != 0) {
                numero = 0;
            }
        }
        if (numero == 0 && !ASansCreation) {
            TypeEnteteCP e;
            entetes->InitialiserArticle(e);
            e.OrigineCreation = OCE_Pre_Principal;
            e.Libelle = libelle;
            numero = entetes->Creer(e);
        }
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("En-tête principal : %1").arg(e.Message()));
        numero = 0;
    }
    entetes->SetNumeroEntetePrincipal(numero);
}

QByteArray TConvertisseurEnteteAvant22::BitmapEnJPEG(const QByteArray& ABitmap) {
    QBuffer entree;
    entree.setData(ABitmap);
    entree.open(QIODevice::ReadOnly);
    QImageReader lecteur(&entree, "bmp");
    lecteur.setDecideFormatFromContent(false);
    if (!lecteur.canRead())
        return QByteArray();
    const QSize taille = lecteur.size();
    if (!taille.isValid() || int64_t(taille.width()) * taille.height() > PixelsMax)
        return QByteArray();
    const QImage image = lecteur.read();
    if (image.isNull())
        return QByteArray();
    QByteArray jpeg;
    QBuffer sortie(&jpeg);
    sortie.open(QIODevice::WriteOnly);
    QImageWriter ecrivain(&sortie, "jpeg");
    ecrivain.setQuality(QualiteJPEG);
    if (!ecrivain.write(image.convertToFormat(QImage::Format_RGB32)))
        return QByteArray();
    return jpeg;
}

void TConvertisseurEnteteAvant22::Traiter(IPtr<IErreur>&) {
    TXiEnteteCP* entetes = Entetes(FBase);
    if (!entetes)
        return;
    for (uint32_t numero : entetes->Numeros()) {
        try {
            TypeEnteteCP e;
            entetes->LireArticle(numero, e);
            if (e.Logo.size() == 0)
                continue;
            const QByteArray bitmap(reinterpret_cast<const char*>(e.Logo.data()), qsizetype(e.Logo.size()));
            const QByteArray jpeg = BitmapEnJPEG(bitmap);
            if (jpeg.isEmpty()) {
                DebugLogger().logln(QStringLiteral("En-tête %1 : logo illisible laissé tel quel").arg(e.Libelle));
                continue;
            }
            e.Logo = decltype(e.Logo)(jpeg.begin(), jpeg.end());
            entetes->Modifier(numero, e);
        } catch (const Exception& ex) {
            DebugLogger().logln(QStringLiteral("En-tête %1 : %2").arg(numero).arg(ex.Message()));
        }
    }
}

void ApresInstanciationEntete(TNetBase* ANetBase, TNetXi*) {
    TDictionnaireConvertisseurs* convertisseurs = ANetBase ? ANetBase->Convertisseurs() : nullptr;
    if (!convertisseurs || !(ANetBase->GetVersionBase() < TypeVersion({22}, QString())))
        return;
    convertisseurs->AjouterConvertisseur(QString::fromUtf16(NomConvertisseurEnteteAvant22),
                                         IPtr<IInterface>(static_cast<IConvertisseurPostLecture*>(
                                             Creer<TConvertisseurEnteteAvant22>(ANetBase->BaseXi()))));
}

} // namespace vsm

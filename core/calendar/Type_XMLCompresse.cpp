#include "core/calendar/Type_XMLCompresse.h"

#include <zlib.h>

namespace vsm {

namespace {

const QString MessageIllisible = QStringLiteral("Document XML compressé illisible");

// The text of a document is at most TailleMaxDocument() bytes of UTF-8, so at
// most twice that in UTF-16.
qint64 TailleMaxTexte() { return 2 * xml::TailleMaxDocument() + 2; }

QByteArray Decompresser(const QByteArray& AOctets) {
    z_stream flux{};
    if (inflateInit(&flux) != Z_OK)
        throw EXMLCompresseInvalide(MessageIllisible);
    flux.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(AOctets.constData()));
    flux.avail_in = uInt(AOctets.size());
    QByteArray resultat;
    char tampon[65536];
    int etat = Z_OK;
    while (etat == Z_OK) {
        flux.next_out = reinterpret_cast<Bytef*>(tampon);
        flux.avail_out = sizeof tampon;
        etat = inflate(&flux, Z_NO_FLUSH);
        if (etat != Z_OK && etat != Z_STREAM_END)
            break;
        resultat.append(tampon, qsizetype(sizeof tampon - flux.avail_out));
        if (resultat.size() > TailleMaxTexte()) {
            etat = Z_MEM_ERROR;
            break;
        }
        if (etat == Z_OK && flux.avail_in == 0 && flux.avail_out != 0) {
            etat = Z_DATA_ERROR; // the stream stops before its end
            break;
        }
    }
    inflateEnd(&flux);
    if (etat != Z_STREAM_END || resultat.size() % 2 != 0)
        throw EXMLCompresseInvalide(MessageIllisible);
    return resultat;
}

} // namespace

void TypeXMLCompresse::ChargerDocumentXML(xml::TDocument& ADocument) const {
    xml::TDocument document;
    if (FBuffer.isEmpty()) {
        document.Noeud().AjouterEnfant(
            document.CreerInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    } else {
        const QByteArray octets = Decompresser(FBuffer);
        QString texte(octets.size() / 2, Qt::Uninitialized);
        for (qsizetype i = 0; i < texte.size(); ++i)
            texte[i] = QChar(char16_t(uint8_t(octets[2 * i]) | (uint8_t(octets[2 * i + 1]) << 8)));
        QString erreur;
        if (!document.ChargerTexte(texte, &erreur))
            throw EXMLCompresseInvalide(MessageIllisible + QStringLiteral(" : ") + erreur);
    }
    ADocument = document;
}

void TypeXMLCompresse::EnregistrerDocumentXML(const xml::TDocument& ADocument) {
    if (ADocument.ElementRacine().EstNul()) {
        FBuffer.clear();
        return;
    }
    const QString texte = ADocument.Xml();
    QByteArray octets(texte.size() * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const char16_t c = texte.at(i).unicode();
        octets[2 * i] = char(c & 0xFF);
        octets[2 * i + 1] = char(c >> 8);
    }
    uLongf taille = compressBound(uLong(octets.size()));
    QByteArray compresse(qsizetype(taille), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(compresse.data()), &taille,
                  reinterpret_cast<const Bytef*>(octets.constData()), uLong(octets.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK)
        throw EXMLCompresseInvalide(QStringLiteral("Compression du document XML impossible"));
    compresse.truncate(qsizetype(taille));
    FBuffer = compresse;
}

} // namespace vsm

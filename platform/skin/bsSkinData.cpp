#include "platform/skin/bsSkinData.h"

#include "platform/vcl/Images.h"

#include <QtCore/QIODevice>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonParseError>

namespace vsm::skin {

namespace {

[[noreturn]] void Erreur(const QString& ADetail) {
    throw ESkinData(QStringLiteral("Skin illisible : %1").arg(ADetail));
}

TColor LireCouleur(const QString& ANom, const QJsonValue& AValeur) {
    const QString t = AValeur.toString();
    bool ok = false;
    const uint32_t rgb = t.toUInt(&ok, 16);
    if (t.size() != 6 || !ok)
        Erreur(QStringLiteral("couleur %1").arg(ANom));
    return TColor((rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16);
}

} // namespace

TbsSkinData::TbsSkinData() = default;
TbsSkinData::~TbsSkinData() = default;

void TbsSkinData::LoadFromStream(QIODevice& AFlux) {
    const QByteArray octets = AFlux.read(cTailleMaxSkin + 1);
    if (octets.size() > cTailleMaxSkin)
        Erreur(QStringLiteral("trop grand"));
    LoadFromBytes(octets);
}

void TbsSkinData::LoadFromBytes(const QByteArray& AOctets) {
    if (AOctets.size() > cTailleMaxSkin)
        Erreur(QStringLiteral("trop grand"));
    QJsonParseError e;
    const QJsonDocument doc = QJsonDocument::fromJson(AOctets, &e);
    if (e.error != QJsonParseError::NoError || !doc.isObject())
        Erreur(e.errorString());
    const QJsonObject racine = doc.object();
    if (racine.value(QStringLiteral("version")).toInt(1) != 1)
        Erreur(QStringLiteral("version"));

    // Everything is read aside first: a bad skin changes nothing.
    std::vector<TbsDataSkinControl> controles;
    const QJsonObject c = racine.value(QStringLiteral("controles")).toObject();
    for (auto it = c.begin(); it != c.end(); ++it) {
        if (!it.value().isObject())
            Erreur(QStringLiteral("contrôle %1").arg(it.key()));
        TbsDataSkinControl d{it.key(), {}};
        const QJsonObject p = it.value().toObject();
        for (auto jt = p.begin(); jt != p.end(); ++jt)
            d.Proprietes.insert(jt.key(), jt.value().toVariant().toString());
        controles.push_back(std::move(d));
    }
    QHash<QString, TColor> couleurs;
    const QJsonObject k = racine.value(QStringLiteral("couleurs")).toObject();
    for (auto it = k.begin(); it != k.end(); ++it)
        couleurs.insert(it.key().toUpper(), LireCouleur(it.key(), it.value()));
    std::vector<std::unique_ptr<vcl::TBitmap>> images;
    QStringList noms;
    const QJsonObject i = racine.value(QStringLiteral("images")).toObject();
    if (i.size() > cNombreMaxImagesSkin)
        Erreur(QStringLiteral("trop d'images"));
    for (auto it = i.begin(); it != i.end(); ++it) {
        auto b = std::make_unique<vcl::TBitmap>();
        try {
            b->LoadFromBytes(QByteArray::fromBase64(it.value().toString().toLatin1()));
        } catch (const vcl::EResNotFound&) {
            Erreur(QStringLiteral("image %1").arg(it.key()));
        }
        b->SetPixelFormat(vcl::TPixelFormat::pf32bit);
        images.push_back(std::move(b));
        noms.append(it.key());
    }
    FControles = std::move(controles);
    FCouleurs = std::move(couleurs);
    FActivePictures = std::move(images);
    FPictureNames = noms;
    FVide = false;
}

void TbsSkinData::LoadFromResourceName(const QString& ANom) {
    LoadFromBytes(vcl::LireRessource(ANom, vcl::TypeRessource::trDonnees));
}

int TbsSkinData::GetPictureIndex(const QString& ANom) const {
    for (int i = 0; i < FPictureNames.size(); ++i)
        if (FPictureNames[i].compare(ANom, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int TbsSkinData::GetControlIndex(const QString& ASkinDataName) const {
    for (size_t i = 0; i < FControles.size(); ++i)
        if (FControles[i].SkinDataName.compare(ASkinDataName, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

const TbsDataSkinControl* TbsSkinData::ControlData(int AIndex) const {
    if (AIndex < 0 || size_t(AIndex) >= FControles.size())
        return nullptr;
    return &FControles[size_t(AIndex)];
}

TColor TbsSkinData::GetColor(const QString& ANom, TColor ADefaut) const {
    return FCouleurs.value(ANom.toUpper(), ADefaut);
}

TbsControleSkin::~TbsControleSkin() = default;

void TbsControleSkin::SetSkinData(TbsSkinData* AValeur) {
    if (AValeur == FSkinData)
        return;
    FSkinData = AValeur;
    FIndex = AValeur ? AValeur->GetControlIndex(FSkinDataName) : -1;
}

} // namespace vsm::skin

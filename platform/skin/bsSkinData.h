#pragma once
// The skin engine's stand-in. A skin is data: named pictures, per-control
// descriptions (named properties under the control's skin data name) and
// named colour entries; no picture is needed for the controls to draw their
// own look. A skin is read from a stream (LoadFromStream); the program ships
// a skin of its own, without pictures, under the resource "SKIN_COMMUN".
//
// Stream format: a JSON object of at most cTailleMaxSkin bytes,
//   { "version": 1,
//     "controles": { "<skin data name>": { "<property>": "<text>", ... }, ... },
//     "couleurs":  { "<entry>": "RRGGBB", ... },
//     "images":    { "<picture name>": "<base64 PNG or BMP>", ... } }
// every member optional; descriptions and pictures lie in the order of their
// names. Anything else raises ESkinData and leaves the skin
// as it was.
//
// The engine's skinned controls (TbsControleSkin) read their skin data here.
// Main thread only.

#include "platform/rtl/Couleurs.h"
#include "platform/rtl/Exceptions.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <vector>

class QIODevice;

namespace vsm::vcl {
class TBitmap;
}

namespace vsm::skin {

VSM_EXCEPTION(ESkinData, Exception)

inline constexpr qint64 cTailleMaxSkin = 32 * 1024 * 1024;
inline constexpr int cNombreMaxImagesSkin = 4096;

// The description of one kind of control in a skin.
struct TbsDataSkinControl {
    QString SkinDataName;
    QHash<QString, QString> Proprietes;
};

class TbsSkinData {
public:
    TbsSkinData();
    virtual ~TbsSkinData();
    TbsSkinData(const TbsSkinData&) = delete;
    TbsSkinData& operator=(const TbsSkinData&) = delete;

    // Replaces the skin by the one the stream holds (see above).
    void LoadFromStream(QIODevice& AFlux);
    void LoadFromBytes(const QByteArray& AOctets);
    // Loads the program's skin resource of that name (RCDATA).
    void LoadFromResourceName(const QString& ANom);
    // True until a skin was loaded.
    bool Empty() const { return FVide; }

    // The skin's pictures, owned here, and their names at the same positions.
    std::vector<std::unique_ptr<vcl::TBitmap>>& ActivePictures() { return FActivePictures; }
    QStringList& PictureNames() { return FPictureNames; }
    // The position of a picture by name (case ignored), -1 when none.
    int GetPictureIndex(const QString& ANom) const;

    // The position of a control's description by skin data name (case
    // ignored), -1 when the skin has none; the description at a position.
    int GetControlIndex(const QString& ASkinDataName) const;
    const TbsDataSkinControl* ControlData(int AIndex) const;

    // A colour entry of the skin, or ADefaut when the skin has none.
    TColor GetColor(const QString& ANom, TColor ADefaut) const;

private:
    bool FVide = true;
    std::vector<std::unique_ptr<vcl::TBitmap>> FActivePictures;
    QStringList FPictureNames;
    std::vector<TbsDataSkinControl> FControles;
    QHash<QString, TColor> FCouleurs; // keys in upper case
};

// The families of the engine's skinned controls.
enum class TFamilleControleSkin : uint8_t {
    fcControleSkin,          // custom skin control
    fcControleGraphiqueSkin, // graphic skin control
    fcEdit,
    fcPageControl,
    fcTabControl,
    fcListView
};

// What every skinned control of the engine has: its skin data (not owned)
// and the cached position of its description in it.
class TbsControleSkin {
public:
    virtual ~TbsControleSkin();
    virtual TFamilleControleSkin FamilleSkin() const = 0;

    TbsSkinData* SkinData() const { return FSkinData; }
    virtual void SetSkinData(TbsSkinData* AValeur);
    // The position of the control's description, looked up once; -1: none.
    int IndexSkin() const { return FIndex; }
    void SetIndexSkin(int AValeur) { FIndex = AValeur; }
    // The control's skin data name (its kind of description).
    QString SkinDataName() const { return FSkinDataName; }
    void SetSkinDataName(const QString& AValeur) { FSkinDataName = AValeur; }

private:
    TbsSkinData* FSkinData = nullptr;
    int FIndex = -1;
    QString FSkinDataName;
};

} // namespace vsm::skin

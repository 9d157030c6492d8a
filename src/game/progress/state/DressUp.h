#pragma once

namespace tansyfold {

/// The parts of the dress-up figure's make-up.
enum class HuaZhuang {
    kMeiMao1,  ///< Eyebrows.
    kMeiMao2,
    kMeiMao3,
    kYanYing,  ///< Eye shadow.
    kYanXian,  ///< Eyeliner.
    kJieMao1,  ///< Lashes.
    kJieMao2,
    kJieMao3,
    kSaiHong,  ///< Blusher.
    kKouHong,  ///< Lipstick.
};

/// The parts of the dress-up figure's outfit.
enum class ZhuangBan {
    kYanJing,          ///< Eyes.
    kTouFa,            ///< Hair.
    kTouShi,           ///< Hair ornament.
    kErHuan,           ///< Earrings.
    kXiangLian,        ///< Necklace.
    kXieZi,            ///< Shoes.
    kWaZi,             ///< Socks.
    kShouChi,          ///< Something held in the hand.
    kShangYi,          ///< Top.
    kXiaYi,            ///< Skirt or trousers.
    kLianYiQun,        ///< Dress.
    kWeiJin,           ///< Scarf.
    kTouSha,           ///< Veil.
    kShouTao,          ///< Gloves.
    kWaiTao,           ///< Coat.
    kXieBeiBao,        ///< Shoulder bag.
    kShiShangShouBao,  ///< Handbag.
    kDaPaiPiBao,       ///< Leather bag.
    kShouZhuo,         ///< Bracelet.
    kMoJing,           ///< Sunglasses.
    kGaoGenXie,        ///< High heels.
    kLiangXie,         ///< Sandals.
    kYunDongXie,       ///< Trainers.
    kXueZi,            ///< Boots.
};

}  // namespace tansyfold

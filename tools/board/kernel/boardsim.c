// SPDX-License-Identifier: GPL-2.0
/*
 * The board's fixed devices that an emulated arm64 machine lacks: the panel's
 * backlight class devices ("backlight", driven by the touch UI, and
 * "gpio-backlight.0", switched on by the compact model's start-up) and the
 * chassis model id under /proc/chassis_info/model_id.
 *
 * A brightness written to a backlight is only kept, so the host can read
 * back what the panel set.
 */
#include <linux/backlight.h>
#include <linux/module.h>
#include <linux/proc_fs.h>
#include <linux/seq_file.h>

static char *model_id = "3";
module_param(model_id, charp, 0444);
MODULE_PARM_DESC(model_id, "chassis model id shown in /proc/chassis_info/model_id");

static int panel_max_brightness = 398;
module_param(panel_max_brightness, int, 0444);
MODULE_PARM_DESC(panel_max_brightness, "full scale of the panel backlight");

static struct backlight_device *panel_backlight;
static struct backlight_device *gpio_backlight;
static struct proc_dir_entry *chassis_dir;

static int boardsim_update_status(struct backlight_device *bd)
{
	/* Nothing to drive: the level stays in props.brightness. */
	return 0;
}

static const struct backlight_ops boardsim_backlight_ops = {
	.update_status = boardsim_update_status,
};

static int model_id_show(struct seq_file *m, void *v)
{
	seq_printf(m, "%s\n", model_id);
	return 0;
}

static struct backlight_device *register_backlight(const char *name, int max, int level)
{
	struct backlight_properties props = {
		.type = BACKLIGHT_RAW,
		.max_brightness = max,
		.brightness = level,
	};

	return backlight_device_register(name, NULL, NULL, &boardsim_backlight_ops, &props);
}

static void boardsim_cleanup(void)
{
	if (chassis_dir)
		proc_remove(chassis_dir);
	if (!IS_ERR_OR_NULL(gpio_backlight))
		backlight_device_unregister(gpio_backlight);
	if (!IS_ERR_OR_NULL(panel_backlight))
		backlight_device_unregister(panel_backlight);
}

static int __init boardsim_init(void)
{
	panel_backlight = register_backlight("backlight", panel_max_brightness, panel_max_brightness);
	if (IS_ERR(panel_backlight))
		return PTR_ERR(panel_backlight);
	gpio_backlight = register_backlight("gpio-backlight.0", 10, 0);
	if (IS_ERR(gpio_backlight)) {
		int err = PTR_ERR(gpio_backlight);

		boardsim_cleanup();
		return err;
	}
	chassis_dir = proc_mkdir("chassis_info", NULL);
	if (!chassis_dir || !proc_create_single("model_id", 0444, chassis_dir, model_id_show)) {
		boardsim_cleanup();
		return -ENOMEM;
	}
	return 0;
}

static void __exit boardsim_exit(void)
{
	boardsim_cleanup();
}

module_init(boardsim_init);
module_exit(boardsim_exit);
MODULE_DESCRIPTION("Front-panel board devices for an emulated board");
MODULE_LICENSE("GPL");
